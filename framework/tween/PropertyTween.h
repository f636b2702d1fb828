#pragma once
// Property tweens: every family (move, turn, scale, resize a target) is one
// instance of PropertyTween over a getter and a setter of its target, and
// every axis operation one instance of AxisTween over a family and a vector
// component.
//
//   family(target, to, duration[, playerLoop])        start read at the call
//   family(target, from, to, duration[, playerLoop])  start = from
//   axis(target, to, duration[, playerLoop])          the other components
//   axis(target, from, to, duration[, playerLoop])    held as read at the call
//
// Each step writes the whole value (the vector lerp of the eased progress,
// limited to [0, 1]); the step that reaches the end writes `to`. The property
// is never read again during the tween, so changes made by others are
// overwritten by the next step. When the target is gone (its object
// destroyed, a rectangle removed from its object, or no target given) the
// tween ends at the start of its next step, delay or not, and writes and
// calls nothing more: not its update listeners, not its completion.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/TweenCore.h"
#include "framework/tween/TweenManager.h"
#include "framework/tween/VectorLerp.h"

namespace KIT {

// How a tween holds its target without keeping it alive: one version
// per kind of target.
template <class Target>
class TweenTarget;

// A transform lives as long as its scene object.
template <>
class TweenTarget<engine::Transform> {
 public:
  explicit TweenTarget(engine::Transform* transform)
      : transform_(transform), owner_(transform ? &transform->gameObject() : nullptr) {}
  bool alive() const { return owner_.alive(); }
  engine::Transform* get() const { return alive() ? transform_ : nullptr; }

 private:
  engine::Transform* transform_;
  engine::Ref<engine::GameObject> owner_;
};

// An interface rectangle is a component: it can go before its object does.
template <>
class TweenTarget<engine::RectTransform> {
 public:
  explicit TweenTarget(engine::RectTransform* rect) : rect_(rect) {}
  bool alive() const { return rect_.alive(); }
  engine::RectTransform* get() const { return rect_.get(); }

 private:
  engine::Ref<engine::RectTransform> rect_;
};

// `Getter` and `Setter` are member functions of Target: Getter() returns the
// property (by value or reference), Setter(value) writes it.
template <class Target, class Value, auto Getter, auto Setter>
struct PropertyTween {
  using TargetType = Target;
  using ValueType = Value;

  TweenCore operator()(Target* target, Value to, float duration, PlayerLoop playerLoop = PlayerLoop::Frame) const {
    return Run(target, Read(target), to, duration, playerLoop);
  }
  TweenCore operator()(Target* target, Value from, Value to, float duration,
                       PlayerLoop playerLoop = PlayerLoop::Frame) const {
    return Run(target, from, to, duration, playerLoop);
  }

  static Value Read(Target* target) { return target ? Value(std::invoke(Getter, *target)) : Value{}; }

  static TweenCore Run(Target* target, Value from, Value to, float duration, PlayerLoop playerLoop) {
    if (!target) engine::Log::Warning("Tween: no target given; the tween writes nothing");
    const TweenTarget<Target> held(target);
    TweenCore tween = VectorLerp(
        from, to, duration,
        [held](Value value) {
          if (Target* live = held.get()) std::invoke(Setter, *live, value);
        },
        playerLoop);
    TweenManager::Instance().EndWithTarget(tween, [held] { return held.alive(); });
    return tween;
  }
};

template <class Family, auto Axis>
struct AxisTween {
  using Target = typename Family::TargetType;
  using Value = typename Family::ValueType;

  TweenCore operator()(Target* target, float to, float duration, PlayerLoop playerLoop = PlayerLoop::Frame) const {
    Value start = Family::Read(target);
    Value end = start;
    end.*Axis = to;
    return Family::Run(target, start, end, duration, playerLoop);
  }
  TweenCore operator()(Target* target, float from, float to, float duration,
                       PlayerLoop playerLoop = PlayerLoop::Frame) const {
    Value start = Family::Read(target);
    Value end = start;
    start.*Axis = from;
    end.*Axis = to;
    return Family::Run(target, start, end, duration, playerLoop);
  }
};

}  // namespace KIT
