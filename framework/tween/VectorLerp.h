#pragma once
// The tween behind the vector lerps and every property tween: in each step
// it passes start + (target - start) * w per component, w being the eased
// progress limited to [0, 1], so the value never leaves the segment between
// start and target whatever the curve.
#include <utility>

#include "framework/tween/PlayerLoop.h"
#include "framework/tween/TweenCore.h"
#include "framework/tween/TweenManager.h"

namespace KIT {

// `Vector` is engine::Vector2 or engine::Vector3; `onResult` a callable
// taking a Vector.
template <class Vector, class OnResult>
TweenCore VectorLerp(Vector start, Vector target, float duration, OnResult onResult, PlayerLoop playerLoop) {
  return TweenManager::Instance().CreateTween(
      duration,
      [start, target, onResult = std::move(onResult)](float eased) {
        onResult(Vector::Lerp(start, target, eased));
      },
      playerLoop);
}

}  // namespace KIT
