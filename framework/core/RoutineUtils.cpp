/*
 * Runs delayed actions as coroutines on a component, so that the wait is bound to its owner. Both
 * entry points first reduce the handle to a live component, then move the action into the routine.
 */
#include "framework/core/RoutineUtils.h"

#include <utility>

#include "engine/core/Coroutine.h"

namespace KIT::Utils {
namespace {

// Parameters are taken by value because the routine outlives the call that starts it; a reference
// would dangle after the wait.
engine::Routine AfterSeconds(float duration, std::function<void()> action) {
  co_await engine::WaitForSeconds(duration);
  // Calling an empty std::function would throw, so an empty action just lets the wait finish.
  if (action) action();
}

engine::Routine AfterFrames(int frame, std::function<void()> action) {
  // With frame at 0 or below the loop is skipped and the action runs right after this wait.
  co_await engine::WaitForEndOfFrame();
  for (int i = 0; i < frame; ++i) co_await engine::NextFrame();
  if (action) action();
}

engine::Component* Usable(const engine::Ref<engine::Component>& target) {
  engine::Component* live = target.get();
  return live && !live->destroyed() ? live : nullptr;
}

}  // namespace

engine::RoutineHandle RoutineUtils::WaitInvoke(const engine::Ref<engine::Component>& target, float duration,
                                               std::function<void()> action) {
  engine::Component* owner = Usable(target);
  if (!owner) return {};
  return owner->StartCoroutine(AfterSeconds(duration, std::move(action)));
}

engine::RoutineHandle RoutineUtils::WaitNextFrame(const engine::Ref<engine::Component>& target,
                                                  std::function<void()> action, int frame) {
  engine::Component* owner = Usable(target);
  if (!owner) return {};
  return owner->StartCoroutine(AfterFrames(frame, std::move(action)));
}

}  // namespace KIT::Utils
