#pragma once
// What an animation sequence moves: chosen properties of its target, each
// from a start value to an end value. Bit i of `task` switches property i;
// Reset copies the bits into `flag` when the player is made ready, and a
// later change of `task` leaves the flags as they are. Execute writes the
// flagged properties in bit order: the start values at a progress of 0 or
// less, the end values at 1 or more, in between start + (end - start) x
// progress.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace KIT::Animation {

class Animation;

enum class TransitionType : std::int32_t { Transform = 0, RectTransform = 1 };

class BaseTransition {
 public:
  virtual ~BaseTransition() = default;

  KIT::Animation::TransitionType type;

  virtual void Reset() = 0;
  virtual void Execute(Animation& animation, float progress) = 0;
  KIT::Animation::TransitionType TransitionType() const { return type; }

 protected:
  explicit BaseTransition(KIT::Animation::TransitionType t) : type(t) {}
};

// Moves the target's transform.
class Transform : public BaseTransition {
 public:
  enum Task : std::int32_t { None = 0, LocalPosition = 1, LocalEulerAngles = 2, LocalScale = 4 };

  Transform() : BaseTransition(KIT::Animation::TransitionType::Transform) {}

  std::int32_t task = None;  // flags of Task
  engine::Vector3 localPositionStart, localPositionEnd;
  engine::Vector3 localEulerAnglesStart, localEulerAnglesEnd;
  engine::Vector3 localScaleStart, localScaleEnd;
  std::array<bool, 3> flag{};

  void Reset() override;
  void Execute(Animation& animation, float progress) override;
};

// Moves the target's interface rectangle.
class RectTransform : public BaseTransition {
 public:
  enum Task : std::int32_t {
    None = 0,
    AnchoredPosition = 1,
    LocalEulerAngles = 2,
    LocalScale = 4,
    SizeDelta = 8,
    AnchorMin = 16,
    AnchorMax = 32,
    Pivot = 64,
  };

  RectTransform() : BaseTransition(KIT::Animation::TransitionType::RectTransform) {}

  std::int32_t task = None;  // flags of Task
  engine::Vector3 anchoredPositionStart, anchoredPositionEnd;
  engine::Vector3 localScaleStart, localScaleEnd;
  engine::Vector3 localEulerAnglesStart, localEulerAnglesEnd;
  engine::Vector2 sizeDeltaStart, sizeDeltaEnd;
  engine::Vector2 anchorMinStart, anchorMinEnd;
  engine::Vector2 anchorMaxStart, anchorMaxEnd;
  engine::Vector2 pivotStart, pivotEnd;
  std::array<bool, 7> flag{};

  void Reset() override;
  void Execute(Animation& animation, float progress) override;
};

}  // namespace KIT::Animation
