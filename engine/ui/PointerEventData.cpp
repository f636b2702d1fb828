#include "engine/ui/PointerEventData.h"

namespace engine {

void PointerEventData::SetPointerPress(GameObject* g) {
  if (pointerPress_.get() == g) return;
  lastPress_ = pointerPress_;
  pointerPress_ = Ref<GameObject>(g);
}

}  // namespace engine
