/*
 * Keeps a world renderer's sorting values and its float properties. The floats sit in a short list
 * searched by name, and SetFloat overwrites an existing entry before it would append, so a name
 * occurs once.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace engine {

void Renderer::SetSortingLayerName(const std::string& name) {
  // Resolved once here, so that drawOrder() needs no lookup. A refused name returns before either
  // field is written, which keeps name and value a matching pair.
  const int value = SortingLayer::GetLayerValueFromName(name);
  if (value < 0) {
    Log::Warning("No sorting layer named '" + name + "' (renderer on '" + this->name() + "')");
    return;
  }
  sortingLayerName_ = name;
  sortingLayerValue_ = value;
}

std::optional<DrawOrder> Renderer::drawOrder() const {
  return DrawOrder{false, sortingLayerValue_, sortingOrder_, transform().position().z};
}

void Renderer::SetFloat(const std::string& name, float value) {
  for (auto& [key, v] : floats_) {
    if (key == name) {
      v = value;
      return;
    }
  }
  floats_.emplace_back(name, value);
}

float Renderer::GetFloat(const std::string& name) const {
  for (const auto& [key, v] : floats_) {
    if (key == name) return v;
  }
  return 0;
}

}  // namespace engine
