/*
 * Keeps the layer names in one fixed vector whose indices are the layer values, from 0 for
 * "Default" to 3 for "UI".
 */
#include "engine/render/SortingLayer.h"

namespace engine {

const std::vector<std::string>& SortingLayer::layers() {
  static const std::vector<std::string> names{"Default", "Character", "Behind_UI", "UI"};
  return names;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
  const auto& names = layers();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
