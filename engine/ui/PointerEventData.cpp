/*
 * Maintains the click history of a pointer record: the pressed object, the one before it, and the
 * count.
 */
#include "engine/ui/PointerEventData.h"

namespace engine {

void PointerEventData::SetPointerPress(GameObject* g) {
  // Setting the same object twice must not push it into lastPress.
  if (pointerPress_.get() == g) return;
  lastPress_ = pointerPress_;
  pointerPress_ = Ref<GameObject>(g);
}

void PointerEventData::CarryClickFrom(const PointerEventData& earlier) {
  lastPress_ = earlier.lastPress_;
  clickTime = earlier.clickTime;
  clickCount = earlier.clickCount;
}

}  // namespace engine
