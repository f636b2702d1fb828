#pragma once
// The game's way to start timed changes and timed waits. Every operation
// makes one record in the tween manager and (but Shake) returns its handle,
// to which a caller chains Delay, Ease, OnUpdate and OnComplete right away
// and which it keeps to Kill the tween later.
//
// Property tweens (see PropertyTween.h for their rules) take their target as
// a pointer and their PlayerLoop last, Frame by default:
//   Tween::Position(&transform, to, 0.5f);
//   Tween::LocalScaleX(&transform, 1, 2, 0.3f, PlayerLoop::PhysicsStep);
// Euler angles go as plain numbers: no wrap-around, no shortest turn.
// The interface-rectangle families take an engine::RectTransform:
//   Tween::AnchoredPositionY(rect, 150, 0.2f);
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/PlayerLoop.h"
#include "framework/tween/PropertyTween.h"
#include "framework/tween/TweenCore.h"

namespace KIT {

class Tween {
  using Transform = engine::Transform;
  using Vector3 = engine::Vector3;
  using Vector2 = engine::Vector2;

  using LocalPositionFamily = PropertyTween<Transform, Vector3, &Transform::localPosition, &Transform::SetLocalPosition>;
  using PositionFamily = PropertyTween<Transform, Vector3, &Transform::position, &Transform::SetPosition>;
  using LocalEulerAnglesFamily =
      PropertyTween<Transform, Vector3, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles>;
  using EulerAnglesFamily = PropertyTween<Transform, Vector3, &Transform::eulerAngles, &Transform::SetEulerAngles>;
  using LocalScaleFamily = PropertyTween<Transform, Vector3, &Transform::localScale, &Transform::SetLocalScale>;

  using RectTransform = engine::RectTransform;
  using AnchoredPosition3DFamily =
      PropertyTween<RectTransform, Vector3, &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D>;
  using AnchoredPositionFamily =
      PropertyTween<RectTransform, Vector2, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>;
  using AnchorMinFamily = PropertyTween<RectTransform, Vector2, &RectTransform::anchorMin, &RectTransform::SetAnchorMin>;
  using AnchorMaxFamily = PropertyTween<RectTransform, Vector2, &RectTransform::anchorMax, &RectTransform::SetAnchorMax>;
  using PivotFamily = PropertyTween<RectTransform, Vector2, &RectTransform::pivot, &RectTransform::SetPivot>;
  using SizeDeltaFamily = PropertyTween<RectTransform, Vector2, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta>;

 public:
  // ---- transform families: local and world position, local and world
  // Euler angles (degrees), local scale ----
  static constexpr LocalPositionFamily LocalPosition{};
  static constexpr AxisTween<LocalPositionFamily, &Vector3::x> LocalPositionX{};
  static constexpr AxisTween<LocalPositionFamily, &Vector3::y> LocalPositionY{};
  static constexpr AxisTween<LocalPositionFamily, &Vector3::z> LocalPositionZ{};

  static constexpr PositionFamily Position{};
  static constexpr AxisTween<PositionFamily, &Vector3::x> PositionX{};
  static constexpr AxisTween<PositionFamily, &Vector3::y> PositionY{};
  static constexpr AxisTween<PositionFamily, &Vector3::z> PositionZ{};

  static constexpr LocalEulerAnglesFamily LocalEulerAngles{};
  static constexpr AxisTween<LocalEulerAnglesFamily, &Vector3::x> LocalEulerAnglesX{};
  static constexpr AxisTween<LocalEulerAnglesFamily, &Vector3::y> LocalEulerAnglesY{};
  static constexpr AxisTween<LocalEulerAnglesFamily, &Vector3::z> LocalEulerAnglesZ{};

  static constexpr EulerAnglesFamily EulerAngles{};
  static constexpr AxisTween<EulerAnglesFamily, &Vector3::x> EulerAnglesX{};
  static constexpr AxisTween<EulerAnglesFamily, &Vector3::y> EulerAnglesY{};
  static constexpr AxisTween<EulerAnglesFamily, &Vector3::z> EulerAnglesZ{};

  static constexpr LocalScaleFamily LocalScale{};
  static constexpr AxisTween<LocalScaleFamily, &Vector3::x> LocalScaleX{};
  static constexpr AxisTween<LocalScaleFamily, &Vector3::y> LocalScaleY{};
  static constexpr AxisTween<LocalScaleFamily, &Vector3::z> LocalScaleZ{};

  // ---- interface-rectangle families: anchored position with depth (the
  // local z), anchored position, lower and upper anchor (no axis forms),
  // pivot, size delta ----
  static constexpr AnchoredPosition3DFamily AnchoredPosition3D{};
  static constexpr AxisTween<AnchoredPosition3DFamily, &Vector3::x> AnchoredPosition3DX{};
  static constexpr AxisTween<AnchoredPosition3DFamily, &Vector3::y> AnchoredPosition3DY{};
  static constexpr AxisTween<AnchoredPosition3DFamily, &Vector3::z> AnchoredPosition3DZ{};

  static constexpr AnchoredPositionFamily AnchoredPosition{};
  static constexpr AxisTween<AnchoredPositionFamily, &Vector2::x> AnchoredPositionX{};
  static constexpr AxisTween<AnchoredPositionFamily, &Vector2::y> AnchoredPositionY{};

  static constexpr AnchorMinFamily AnchorMin{};
  static constexpr AnchorMaxFamily AnchorMax{};

  static constexpr PivotFamily Pivot{};
  static constexpr AxisTween<PivotFamily, &Vector2::x> PivotX{};
  static constexpr AxisTween<PivotFamily, &Vector2::y> PivotY{};

  static constexpr SizeDeltaFamily SizeDelta{};
  static constexpr AxisTween<SizeDeltaFamily, &Vector2::x> SizeDeltaX{};
  static constexpr AxisTween<SizeDeltaFamily, &Vector2::y> SizeDeltaY{};

  // ---- value lerps: onResult receives start + (target - start) * e in each
  // step, e the eased progress; the vector lerps limit e to [0, 1], the float
  // lerp does not (an overshooting curve carries it past target). Without
  // onResult the tween runs and passes nothing. ----
  static TweenCore Lerp(Vector3 start, Vector3 target, float duration, std::function<void(Vector3)> onResult,
                        PlayerLoop playerLoop = PlayerLoop::Frame);
  static TweenCore Lerp(Vector2 start, Vector2 target, float duration, std::function<void(Vector2)> onResult,
                        PlayerLoop playerLoop = PlayerLoop::Frame);
  static TweenCore Lerp(float start, float target, float duration, std::function<void(float)> onResult,
                        PlayerLoop playerLoop = PlayerLoop::Frame);

  // ---- waits and timers, all in the frame pass ----

  // onFinish once `duration` seconds of scaled frame time have been stepped.
  // A duration of 0 or less never calls it.
  static TweenCore Wait(float duration, std::function<void()> onFinish);

  // onFinish in the frame-th frame pass that steps the tween (0 and 1: the
  // first). Counts frame passes, not time: frames at a time scale of 0 count,
  // paused frames do not. The tween is killed before onFinish runs.
  static TweenCore WaitFrame(int frame, std::function<void()> onFinish);

  // Calls funcInvoke once every `interval` seconds (the first time one
  // interval after the call), at most once per step, carrying the time left
  // over. A result of 0 or less kills the timer and then calls onComplete;
  // any other result (also one that is no number) keeps it running.
  // Without funcInvoke there is nothing to time: a warning, and the returned
  // handle names no tween.
  static TweenCore Timer(float interval, std::function<float()> funcInvoke, std::function<void()> onComplete);

  // onProgress receives the eased progress, 0 to 1 with the default curve.
  static TweenCore Progress(float duration, std::function<void(float)> onProgress);

  // In each step onProgress receives a * magnitude * (r1, r2, r3), with
  // a = sin(e * pi) for the eased progress e and r1, r2, r3 drawn in that
  // order from the game's random source in [-1, 1]. Cannot be killed.
  static void Shake(float duration, float magnitude, std::function<void(Vector3)> onProgress,
                    std::function<void()> onCompleted);

  // Stops a live tween at once without any callback; a stale or default
  // handle does nothing.
  static void Kill(const TweenCore& core);
};

}  // namespace KIT
