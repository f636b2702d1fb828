/*
 * Hover tracking and hit picking shared by the input modules. A hover change walks parent links to
 * the nearest common ancestor, sends exits up the old branch and then enters up the new one. The
 * event data carries the state between calls: pointerEnter and hovered must still describe the
 * previous target when the next change arrives.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

// Tries a and its ancestors nearest first, so the first match is the deepest shared object; null
// when the trees are separate or either argument is null.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

void RemoveHovered(PointerEventData& data, GameObject* g) {
  auto& h = data.hovered;
  auto it = std::find_if(h.begin(), h.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
  if (it != h.end()) h.erase(it);
}

}  // namespace

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
  for (const auto& r : results) {
    if (r.isValid()) return r;
  }
  return RaycastResult{};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
  GameObject* enter = data.pointerEnter.get();
  if (!newEnterTarget || !enter) {
    // Handlers receive the same event data, so the loop runs over a copy of the list.
    const auto hovered = data.hovered;
    for (const auto& h : hovered) ExecuteEvents::Execute(h.get(), data, &IPointerExitHandler::OnPointerExit);
    data.hovered.clear();
    if (!newEnterTarget) {
      data.pointerEnter.reset();
      return;
    }
  }
  if (enter == newEnterTarget) return;
  // Moving from panel/a to panel/b exits a and enters b, while panel gets neither event. With no
  // previous target there is no common object, and the enters run up to the root.
  GameObject* common = FindCommonRoot(enter, newEnterTarget);
  for (GameObject* g = enter; g && g != common; g = g->parent()) {
    ExecuteEvents::Execute(g, data, &IPointerExitHandler::OnPointerExit);
    RemoveHovered(data, g);
  }
  data.pointerEnter = Ref<GameObject>(newEnterTarget);
  for (GameObject* g = newEnterTarget; g && g != common; g = g->parent()) {
    ExecuteEvents::Execute(g, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(Ref<GameObject>(g));
  }
}

}  // namespace engine
