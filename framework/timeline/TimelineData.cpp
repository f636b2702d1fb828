/*
 * Turns a clip's authored start, end and easing into the value for a given progress. UpdateFunc
 * comes first in each play: it stores the easing function and curve for the direction and, for
 * floats and vectors, fixes the start unless one is fixed already. Process then only reads that
 * state, so it can run at every step.
 */
#include "framework/timeline/TimelineData.h"

#include <algorithm>
#include <vector>

#include "framework/tween/CheckedEasing.h"

namespace KIT::Timeline {

namespace {

constexpr const char* kOwner = "Timeline clip";

// The curve c turned into 1 - c(1 - t).
engine::AnimationCurve Mirrored(const engine::AnimationCurve& curve) {
  std::vector<engine::Keyframe> keys;
  keys.reserve(curve.keys().size());
  // Walking backwards keeps the mirrored times ascending: keys at 0, 0.2 and 1 become 0, 0.8 and
  // 1.
  for (auto it = curve.keys().rbegin(); it != curve.keys().rend(); ++it) {
    // Time and value both flip, so slopes keep their sign and only the in and out sides trade
    // places.
    keys.push_back(engine::Keyframe{1 - it->time, 1 - it->value, it->outTangent, it->inTangent});
  }
  return engine::AnimationCurve(std::move(keys));
}

struct Prepared {
  EasingFunction::Function function;
  engine::AnimationCurve curve;
};

Prepared Prepare(Ease ease, const engine::AnimationCurve& curve, bool reverse) {
  if (reverse) return {ReverseEasingOrLinear(ease, kOwner), Mirrored(curve)};
  return {EasingOrLinear(ease, kOwner), curve};
}

float Factor(std::int32_t type, EasingFunction::Function function, Ease ease, const engine::AnimationCurve& curve,
             float p) {
  if (type == 1) return curve.Evaluate(p);
  if (type != 0) return 0;
  // Not prepared yet: the authored curve as it stands.
  if (!function) function = EasingOrLinear(ease, kOwner);
  // With ends 0 and 1 the function returns a bare factor, which Process applies to its own range.
  return function(0, 1, p);
}

}  // namespace

engine::AnimationCurve DefaultCurve() { return engine::AnimationCurve::EaseInOut(0, 1, 0, 1); }

void FloatData::UpdateFunc(bool reverse) {
  Reverse = reverse;
  auto prepared = Prepare(ease, curve, reverse);
  Function = prepared.function;
  FinalCurve = std::move(prepared.curve);
  // A start given by OverrideStartPosition wins, but only if it came before this call; afterwards
  // the flag makes it ignored.
  if (!HasOverrideStart) {
    FinalStartPosition = start;
    HasOverrideStart = true;
  }
}

float FloatData::Process(float normalProgress) const {
  const float f = Factor(type, Function, ease, FinalCurve, normalProgress);
  return FinalStartPosition + (end - FinalStartPosition) * f;
}

void FloatData::OverrideStartPosition(float value) {
  if (HasOverrideStart) return;
  FinalStartPosition = value;
  HasOverrideStart = true;
}

void VectorData::UpdateFunc(bool reverse) {
  Reverse = reverse;
  auto prepared = Prepare(ease, curve, reverse);
  Function = prepared.function;
  FinalCurve = std::move(prepared.curve);
  if (!HasOverrideStart) {
    FinalStartPosition = start;
    HasOverrideStart = true;
  }
}

engine::Vector3 VectorData::Process(float normalProgress) const {
  // For a component going from 10 to 20, a factor of 1.1 is cut to 1 and gives 20, where FloatData
  // gives 21.
  const float f = engine::Clamp01(Factor(type, Function, ease, FinalCurve, normalProgress));
  return FinalStartPosition + (end - FinalStartPosition) * f;
}

void VectorData::OverrideStartPosition(engine::Vector3 value) {
  if (HasOverrideStart) return;
  FinalStartPosition = value;
  HasOverrideStart = true;
}

void ColorData::UpdateFunc(bool reverse) {
  Reverse = reverse;
  auto prepared = Prepare(ease, curve, reverse);
  Function = prepared.function;
  FinalCurve = std::move(prepared.curve);
}

engine::Color ColorData::Process(float normalProgress) const {
  const float f = engine::Clamp01(Factor(type, Function, ease, FinalCurve, normalProgress));
  return {start.r + (end.r - start.r) * f, start.g + (end.g - start.g) * f, start.b + (end.b - start.b) * f,
          start.a + (end.a - start.a) * f};
}

}  // namespace KIT::Timeline
