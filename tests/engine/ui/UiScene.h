#pragma once
// Small builders for interface tests: an overlay canvas the size of the
// screen, elements placed by their screen rectangle, an event system.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace ui_test {

inline engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
  auto* g = engine::GameObject::Create(name);
  auto* canvas = g->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  g->AddComponent<engine::CanvasScaler>();
  g->AddComponent<engine::GraphicRaycaster>();
  engine::Canvas::ForceUpdateCanvases();
  return canvas;
}

// An element whose rectangle covers [x, x + w] by [y, y + h] of its
// parent's rectangle, measured from the parent's bottom-left corner.
inline engine::GameObject* MakeBox(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                   float h) {
  auto* g = engine::GameObject::Create(name, parent);
  auto* rt = g->AddComponent<engine::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, y});
  return g;
}

inline engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, float x, float y, float w,
                                float h) {
  return MakeBox(name, parent, x, y, w, h)->AddComponent<engine::Image>();
}

inline engine::EventSystem* MakeEventSystem() {
  auto* g = engine::GameObject::Create("EventSystem");
  auto* es = g->AddComponent<engine::EventSystem>();
  g->AddComponent<engine::StandaloneInputModule>();
  return es;
}

}  // namespace ui_test
