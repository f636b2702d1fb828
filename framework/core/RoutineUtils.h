#pragma once
// Timed steps run as routines on their owner component: they go on while an
// advert shows and end with their owner (deactivated or destroyed first: the
// action never runs).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace KIT::Utils {

class RoutineUtils {
 public:
  // Calls `action` after `duration` seconds of scaled game time (standing
  // still while the time scale is 0). A missing or destroyed target, or one
  // that is inactive, gives an empty handle and nothing runs. The target is
  // a handle, so `this` and a kept Ref of a component both do.
  static engine::RoutineHandle WaitInvoke(const engine::Ref<engine::Component>& target, float duration,
                                          std::function<void()> action);

  // Calls `action` after the end of the current frame and `frame` more frames
  // (one per frame): 0 runs it at the end of this frame, 1 in the next frame
  // after its updates. Targets as for WaitInvoke.
  static engine::RoutineHandle WaitNextFrame(const engine::Ref<engine::Component>& target,
                                             std::function<void()> action, int frame = 1);
};

}  // namespace KIT::Utils
