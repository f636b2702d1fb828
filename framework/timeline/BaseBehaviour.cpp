/*
 * Resolves a bound component or game object to its game object; null or another kind gives null.
 */
#include "framework/timeline/BaseBehaviour.h"

namespace KIT::Timeline::detail {

engine::GameObject* ObjectOf(engine::Object* bound) {
  if (auto* component = dynamic_cast<engine::Component*>(bound)) return &component->gameObject();
  return dynamic_cast<engine::GameObject*>(bound);
}

}  // namespace KIT::Timeline::detail
