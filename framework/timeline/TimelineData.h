#pragma once
// The values a clip moves between: a float, a 3D vector or a colour, from a
// start to an end, shaped by a numbered easing curve (type 0), an authored
// curve over 0..1 (type 1), or held at the start (any other type).
//
// UpdateFunc prepares a play. Played fully backwards (reverse), a clip runs
// from its end value to its start value with the same shape in time as
// forwards: the easing curve is swapped for its mirror (an In curve for its
// Out curve) and the authored curve is turned half round about (0.5, 0.5).
// The progress then falls from 1 to 0, and all three kinds read the factor
// of the prepared curve alike.
//
// A float follows its curve beyond the end values (back, elastic); a vector
// or a colour stops at them.
//
// The floats and vectors can start from a value given at run time (the
// target's current value) instead of `start`: the first OverrideStartPosition
// or UpdateFunc after creation or ResetOverrideStart fixes the start, and
// later plays keep it.
#include <cstdint>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "framework/tween/EasingFunction.h"

namespace KIT::Timeline {

// A constant 1: the curve of a clip authored without one.
engine::AnimationCurve DefaultCurve();

struct FloatData {
  bool useCurrent = false;
  float start = 0;
  float end = 0;
  std::int32_t type = 0;
  Ease ease = Ease::EaseInQuad;
  engine::AnimationCurve curve = DefaultCurve();

  EasingFunction::Function Function = nullptr;
  bool Reverse = false;
  bool HasOverrideStart = false;
  float FinalStartPosition = 0;
  engine::AnimationCurve FinalCurve;

  static FloatData Default() { return {}; }
  void UpdateFunc(bool reverse);
  float Process(float normalProgress) const;
  void OverrideStartPosition(float value);
  void ResetOverrideStart() { HasOverrideStart = false; }
};

struct VectorData {
  bool useCurrent = false;
  engine::Vector3 start;
  engine::Vector3 end;
  std::int32_t type = 0;
  Ease ease = Ease::EaseInQuad;
  engine::AnimationCurve curve = DefaultCurve();

  EasingFunction::Function Function = nullptr;
  bool Reverse = false;
  bool HasOverrideStart = false;
  engine::Vector3 FinalStartPosition;
  engine::AnimationCurve FinalCurve;

  static VectorData Default() { return {}; }
  void UpdateFunc(bool reverse);
  engine::Vector3 Process(float normalProgress) const;
  void OverrideStartPosition(engine::Vector3 value);
  void ResetOverrideStart() { HasOverrideStart = false; }
  // Starts from the authored `start` again.
  void Start() { FinalStartPosition = start; }
};

struct ColorData {
  engine::Color start = engine::Color::white();
  engine::Color end = engine::Color::white();
  std::int32_t type = 0;
  Ease ease = Ease::EaseInQuad;
  engine::AnimationCurve curve = DefaultCurve();

  EasingFunction::Function Function = nullptr;
  bool Reverse = false;
  engine::AnimationCurve FinalCurve;

  static ColorData Default() { return {}; }
  void UpdateFunc(bool reverse);
  engine::Color Process(float normalProgress) const;
};

}  // namespace KIT::Timeline
