/*
 * Fills stored tween records and changes them through handles. Create resets a slot and returns a
 * callback-free copy; each fluent call then asks the manager for the live record behind that copy,
 * writes to it and returns the handle unchanged. The record pointer is used only within one call,
 * since growing the storage moves the records.
 */
#include "framework/tween/TweenCore.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

#include "framework/tween/TweenManager.h"

namespace KIT {

TweenCore TweenCore::Create(int id, int index, float duration_, std::function<void(float)> onProgress_,
                            KIT::PlayerLoop playerLoop) {
  ID = id;
  Index = index;
  PlayerLoop = playerLoop;
  IsValid = true;
  onComplete.clear();
  onUpdate.clear();
  // An empty function becomes a null pointer, which the step tests before it computes any
  // progress.
  onProgress = onProgress_ ? std::make_shared<const std::function<void(float)>>(std::move(onProgress_)) : nullptr;
  targetAlive = nullptr;
  function = defaultEasing;
  duration = duration_;
  elapsed = 0;
  delay = 0;
  return Handle();
}

TweenCore TweenCore::Delay(float seconds) const {
  // Replaces an earlier delay. With Delay(1) on a 0.5 second tween, callbacks start once elapsed
  // reaches 1 and the end is at 1.5.
  if (TweenCore* record = TweenManager::Instance().Live(*this)) record->delay = seconds;
  return *this;
}

TweenCore TweenCore::Ease(KIT::Ease easing) const {
  if (TweenCore* record = TweenManager::Instance().Live(*this)) {
    EasingFunction::Function curve = EasingFunction::GetEasingFunction(easing);
    if (!curve) {
      // A record never runs without a curve: its next step would call it.
      engine::Log::Warning("Tween " + std::to_string(ID) + ": unknown ease " +
                           std::to_string(static_cast<std::int32_t>(easing)) + ", using Linear");
      curve = &EasingFunction::Linear;
    }
    record->function = curve;
  }
  return *this;
}

TweenCore TweenCore::OnUpdate(std::function<void(float)> listener) const {
  // The step calls stored listeners without testing them, so an empty one must not get in.
  if (!listener) return *this;
  if (TweenCore* record = TweenManager::Instance().Live(*this)) {
    record->onUpdate.push_back(std::make_shared<const std::function<void(float)>>(std::move(listener)));
  }
  return *this;
}

// Listeners run in the order added. One added by an update or progress callback of the final step
// still runs in that step.
TweenCore TweenCore::OnComplete(std::function<void()> listener) const {
  if (!listener) return *this;
  if (TweenCore* record = TweenManager::Instance().Live(*this)) {
    record->onComplete.push_back(std::make_shared<const std::function<void()>>(std::move(listener)));
  }
  return *this;
}

TweenCore TweenCore::Handle() const {
  TweenCore handle;
  handle.ID = ID;
  handle.Index = Index;
  handle.PlayerLoop = PlayerLoop;
  handle.IsValid = IsValid;
  handle.function = function;
  handle.duration = duration;
  handle.elapsed = elapsed;
  handle.delay = delay;
  return handle;
}

}  // namespace KIT
