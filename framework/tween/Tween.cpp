/*
 * Builds value lerps, waits, timers and shakes on the manager's CreateTween: work on eased
 * progress goes in as the progress callback, work per step or at the end is chained as a listener.
 * WaitFrame and Timer keep their own handle in state shared with their update listener, so they
 * can end themselves from inside a step.
 */
#include "framework/tween/Tween.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/tween/TweenManager.h"
#include "framework/tween/VectorLerp.h"

namespace KIT {

namespace {

TweenManager& Manager() { return TweenManager::Instance(); }

// Tests onResult before it is wrapped; without it the tween still runs its full time, so listeners
// chained to the handle work.
template <class Vector>
TweenCore LerpOrRun(Vector start, Vector target, float duration, std::function<void(Vector)> onResult,
                    PlayerLoop playerLoop) {
  if (!onResult) return Manager().CreateTween(duration, nullptr, playerLoop);
  return VectorLerp(start, target, duration, std::move(onResult), playerLoop);
}

}  // namespace

TweenCore Tween::Lerp(Vector3 start, Vector3 target, float duration, std::function<void(Vector3)> onResult,
                      PlayerLoop playerLoop) {
  return LerpOrRun(start, target, duration, std::move(onResult), playerLoop);
}

TweenCore Tween::Lerp(Vector2 start, Vector2 target, float duration, std::function<void(Vector2)> onResult,
                      PlayerLoop playerLoop) {
  return LerpOrRun(start, target, duration, std::move(onResult), playerLoop);
}

TweenCore Tween::Lerp(float start, float target, float duration, std::function<void(float)> onResult,
                      PlayerLoop playerLoop) {
  if (!onResult) return Manager().CreateTween(duration, nullptr, playerLoop);
  return Manager().CreateTween(
      duration, [start, target, onResult = std::move(onResult)](float eased) { onResult(start + (target - start) * eased); },
      playerLoop);
}

TweenCore Tween::Wait(float duration, std::function<void()> onFinish) {
  // At duration 0 with no delay the record starts at its end, so the pass retires it before any
  // callback could run.
  return Manager().CreateTween(duration, nullptr, PlayerLoop::Frame).OnComplete(std::move(onFinish));
}

TweenCore Tween::WaitFrame(int frame, std::function<void()> onFinish) {
  struct State {
    int cur;
    TweenCore core;
    std::function<void()> onFinish;
  };
  auto state = std::make_shared<State>(State{frame, {}, std::move(onFinish)});
  // A duration no run reaches: the tween ends only by killing itself.
  state->core = Manager().CreateTween(2147483648.0f, nullptr, PlayerLoop::Frame);
  return state->core.OnUpdate([state](float) {
    // With frame 3, cur goes 2, 1, 0 and the third step ends the wait.
    state->cur -= 1;
    if (state->cur > 0) return;
    // Kill only marks and queues the record, so state stays alive during the call below.
    // Completion listeners chained to the returned handle do not run.
    Kill(state->core);
    if (state->onFinish) state->onFinish();
  });
}

TweenCore Tween::Timer(float interval, std::function<float()> funcInvoke, std::function<void()> onComplete) {
  if (!funcInvoke) {
    engine::Log::Warning("Tween::Timer: no function to invoke; the timer ends at once");
    return TweenCore{};
  }
  struct State {
    float preTime = 0;
    float time = 0;
    float interval;
    std::function<float()> funcInvoke;
    TweenCore tween;
    std::function<void()> onComplete;
  };
  auto state = std::make_shared<State>();
  state->interval = interval;
  state->funcInvoke = std::move(funcInvoke);
  state->onComplete = std::move(onComplete);
  state->tween = Manager().CreateTween(std::numeric_limits<float>::max(), nullptr, PlayerLoop::Frame);
  return state->tween.OnUpdate([state](float t) {
    state->time += t - state->preTime;
    state->preTime = t;
    if (state->time < state->interval) return;
    // Interval 0.5 with steps of 0.3: time reaches 0.6, one call is made, 0.1 stays. A step of 1.2
    // also makes one call and leaves 0.7.
    state->time -= state->interval;
    // Only a result of 0 or less stops it; any other, no number included,
    // keeps it going.
    if (!(state->funcInvoke() <= 0)) return;
    Kill(state->tween);
    if (state->onComplete) state->onComplete();
  });
}

TweenCore Tween::Progress(float duration, std::function<void(float)> onProgress) {
  return Manager().CreateTween(duration, std::move(onProgress), PlayerLoop::Frame);
}

void Tween::Shake(float duration, float magnitude, std::function<void(Vector3)> onProgress,
                  std::function<void()> onCompleted) {
  constexpr float kPi = 3.14159265358979323846f;
  Manager()
      .CreateTween(
          duration,
          [magnitude, onProgress = std::move(onProgress)](float eased) {
            if (!onProgress) return;
            // Rises from 0 to the full magnitude at half time and falls back to about 0 at the
            // end.
            const float swing = std::sin(eased * kPi) * magnitude;
            // Separate statements fix the order of the draws; C++ leaves the evaluation order of
            // call arguments open.
            const float r1 = engine::Random::Range(-1.0f, 1.0f);
            const float r2 = engine::Random::Range(-1.0f, 1.0f);
            const float r3 = engine::Random::Range(-1.0f, 1.0f);
            onProgress(Vector3(swing * r1, swing * r2, swing * r3));
          },
          PlayerLoop::Frame)
      .OnComplete(std::move(onCompleted));
}

// A listener may kill the tween that is calling it: the slot is released only after the pass.
void Tween::Kill(const TweenCore& core) { Manager().Kill(core); }

}  // namespace KIT
