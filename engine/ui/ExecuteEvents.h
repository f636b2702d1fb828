#pragma once
// Delivers a pointer event to the components of an object that handle it
// (active and enabled ones only), or to the first object up the hierarchy
// that has such a component. A handler that throws is logged and the others
// still run.
//   ExecuteEvents::Execute(target, data, &IPointerUpHandler::OnPointerUp);
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class Handler>
  using Method = void (Handler::*)(PointerEventData&);

  // True when some component of `target` handled the event.
  template <class Handler>
  static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
    if (!target) return false;
    bool handled = false;
    const std::vector<std::shared_ptr<Component>> components = target->components();
    for (const auto& c : components) {
      auto* h = dynamic_cast<Handler*>(c.get());
      if (!h || !c->isActiveAndEnabled()) continue;
      handled = true;
      Guarded("pointer event", [&] { (h->*method)(data); });
    }
    return handled;
  }

  // The object that handled it, or none.
  template <class Handler>
  static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Method<Handler> method) {
    for (GameObject* g = root; g; g = g->parent()) {
      if (Execute<Handler>(g, data, method)) return g;
    }
    return nullptr;
  }

  template <class Handler>
  static bool CanHandleEvent(const GameObject* g) {
    if (!g) return false;
    for (const auto& c : g->components()) {
      if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
  }

  // The first object from `root` up that handles the event, or none.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g; g = g->parent()) {
      if (CanHandleEvent<Handler>(g)) return g;
    }
    return nullptr;
  }
};

}  // namespace engine
