/*
 * Looks up easing curves by number and computes them. Both lookups share one range check and index
 * the curve table; the reverse one first swaps the number for its partner's. The curves scale a
 * shape, 0 at the start and 1 at the end (only nearly so for the exponential ones), by end minus
 * start and add start. Apart from sine, the InOut curves double the progress and join an In half
 * to an Out half at 0.5, so a change to one half must still meet the other there.
 */
#include "framework/tween/EasingFunction.h"

#include <array>
#include <cmath>

namespace KIT {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Elastic: period 0.3, shift a quarter of it.
constexpr float kElasticShift = 0.075f;
// One full wave per 0.3 of progress. The shift is a quarter wave, so the sine is -1 where the
// unshifted argument is 0, which is what makes the elastic curves meet their ends.
constexpr float kElasticFrequency = 2.0f * kPi / 0.3f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

using F = EasingFunction;

// Indexed by the curve's number.
constexpr std::array<EasingFunction::Function, 32> kCurves = {
    &F::EaseInQuad,   &F::EaseOutQuad,    &F::EaseInOutQuad,   &F::EaseInCubic,    &F::EaseOutCubic,
    &F::EaseInOutCubic, &F::EaseInQuart,  &F::EaseOutQuart,    &F::EaseInOutQuart, &F::EaseInQuint,
    &F::EaseOutQuint, &F::EaseInOutQuint, &F::EaseInSine,      &F::EaseOutSine,    &F::EaseInOutSine,
    &F::EaseInExpo,   &F::EaseOutExpo,    &F::EaseInOutExpo,   &F::EaseInCirc,     &F::EaseOutCirc,
    &F::EaseInOutCirc, &F::Linear,        &F::Spring,          &F::EaseInBounce,   &F::EaseOutBounce,
    &F::EaseInOutBounce, &F::EaseInBack,  &F::EaseOutBack,     &F::EaseInOutBack,  &F::EaseInElastic,
    &F::EaseOutElastic, &F::EaseInOutElastic,
};

// The number of the mirror curve, indexed by the curve's number.
constexpr std::array<Ease, 32> kReverse = {
    Ease::EaseOutQuad,    Ease::EaseInQuad,     Ease::EaseInOutQuad,   Ease::EaseOutCubic,
    Ease::EaseInCubic,    Ease::EaseInOutCubic, Ease::EaseOutQuart,    Ease::EaseInQuart,
    Ease::EaseInOutQuart, Ease::EaseOutQuint,   Ease::EaseInQuint,     Ease::EaseInOutQuint,
    Ease::EaseOutSine,    Ease::EaseInSine,     Ease::EaseInOutSine,   Ease::EaseOutExpo,
    Ease::EaseInExpo,     Ease::EaseInOutExpo,  Ease::EaseOutCirc,     Ease::EaseInCirc,
    Ease::EaseInOutCirc,  Ease::Linear,         Ease::Spring,          Ease::EaseOutBounce,
    Ease::EaseInBounce,   Ease::EaseInOutBounce, Ease::EaseOutBack,    Ease::EaseInBack,
    Ease::EaseInOutBack,  Ease::EaseOutElastic, Ease::EaseInElastic,   Ease::EaseInOutElastic,
};

bool Known(Ease function) {
  auto n = static_cast<std::int32_t>(function);
  // The negative test matters: cast to size_t, -1 would become a huge index.
  return n >= 0 && n < static_cast<std::int32_t>(kCurves.size());
}

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease function) {
  if (!Known(function)) return nullptr;
  return kCurves[static_cast<std::size_t>(function)];
}

EasingFunction::Function EasingFunction::GetEasingFunctionReverse(Ease function) {
  if (!Known(function)) return nullptr;
  // Two steps: EaseInQuad (0) finds EaseOutQuad in kReverse, whose number 1 then picks the
  // function.
  return kCurves[static_cast<std::size_t>(kReverse[static_cast<std::size_t>(function)])];
}

float EasingFunction::Linear(float start, float end, float value) {
  return start + (end - start) * Clamp01(value);
}

float EasingFunction::Spring(float start, float end, float value) {
  // Without the limit, a value above 1 would make 1 - w negative, and pow with the exponent 2.2
  // would return NaN.
  float w = Clamp01(value);
  // The sine's weight fades to 0 at w = 1, where the shape is exactly 1. On the way it overshoots:
  // at w = 0.5 it is about 1.05.
  float shape = (std::sin(w * kPi * (0.2f + 2.5f * w * w * w)) * std::pow(1.0f - w, 2.2f) + w) *
                (1.0f + 1.2f * (1.0f - w));
  return start + (end - start) * shape;
}

float EasingFunction::EaseInQuad(float start, float end, float value) {
  float c = end - start;
  return c * value * value + start;
}

float EasingFunction::EaseOutQuad(float start, float end, float value) {
  float c = end - start;
  return -c * value * (value - 2.0f) + start;
}

float EasingFunction::EaseInOutQuad(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  if (u < 1.0f) return c / 2.0f * u * u + start;
  u -= 1.0f;
  // At value 0.5 u is 0 and the bracket -1, giving start + c / 2, where the first half ends; at
  // value 1 the bracket is -2, giving end.
  return -c / 2.0f * (u * (u - 2.0f) - 1.0f) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
  float c = end - start;
  return c * value * value * value + start;
}

float EasingFunction::EaseOutCubic(float start, float end, float value) {
  float c = end - start;
  // w runs from -1 to 0, so the cube plus 1 rises from 0 to 1 and flattens out at the end.
  float w = value - 1.0f;
  return c * (w * w * w + 1.0f) + start;
}

float EasingFunction::EaseInOutCubic(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  if (u < 1.0f) return c / 2.0f * u * u * u + start;
  // Maps the second half to -1..0: the bracket below is 1 at the join and 2 at the end, so half of
  // c, then all of it.
  u -= 2.0f;
  return c / 2.0f * (u * u * u + 2.0f) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
  float c = end - start;
  return c * value * value * value * value + start;
}

float EasingFunction::EaseOutQuart(float start, float end, float value) {
  float c = end - start;
  float w = value - 1.0f;
  // An even power drops the sign of w, so it falls from 1 to 0; the leading minus turns that into
  // a rise, which the odd powers do not need.
  return -c * (w * w * w * w - 1.0f) + start;
}

float EasingFunction::EaseInOutQuart(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  if (u < 1.0f) return c / 2.0f * u * u * u * u + start;
  u -= 2.0f;
  return -c / 2.0f * (u * u * u * u - 2.0f) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
  float c = end - start;
  return c * value * value * value * value * value + start;
}

float EasingFunction::EaseOutQuint(float start, float end, float value) {
  float c = end - start;
  float w = value - 1.0f;
  return c * (w * w * w * w * w + 1.0f) + start;
}

float EasingFunction::EaseInOutQuint(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  if (u < 1.0f) return c / 2.0f * u * u * u * u * u + start;
  u -= 2.0f;
  return c / 2.0f * (u * u * u * u * u + 2.0f) + start;
}

float EasingFunction::EaseInSine(float start, float end, float value) {
  float c = end - start;
  // The cosine falls from 1 to 0; adding c turns this into a rise from start to end.
  return -c * std::cos(value * kHalfPi) + c + start;
}

float EasingFunction::EaseOutSine(float start, float end, float value) {
  float c = end - start;
  return c * std::sin(value * kHalfPi) + start;
}

float EasingFunction::EaseInOutSine(float start, float end, float value) {
  float c = end - start;
  // One half turn of the cosine, from 1 to -1, covers the whole curve, so no split at 0.5 is
  // needed.
  return -c / 2.0f * (std::cos(kPi * value) - 1.0f) + start;
}

float EasingFunction::EaseInExpo(float start, float end, float value) {
  float c = end - start;
  return c * std::pow(2.0f, 10.0f * (value - 1.0f)) + start;
}

float EasingFunction::EaseOutExpo(float start, float end, float value) {
  float c = end - start;
  return c * (1.0f - std::pow(2.0f, -10.0f * value)) + start;
}

float EasingFunction::EaseInOutExpo(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  // Starts at c / 2048 above start, not at start itself; both halves give c / 2 at the join.
  if (u < 1.0f) return c / 2.0f * std::pow(2.0f, 10.0f * (u - 1.0f)) + start;
  u -= 1.0f;
  return c / 2.0f * (2.0f - std::pow(2.0f, -10.0f * u)) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
  float c = end - start;
  // Needs value in -1..1; beyond that the root's argument is negative and sqrt returns NaN.
  return -c * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float EasingFunction::EaseOutCirc(float start, float end, float value) {
  float c = end - start;
  float w = value - 1.0f;
  return c * std::sqrt(1.0f - w * w) + start;
}

float EasingFunction::EaseInOutCirc(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  if (u < 1.0f) return -c / 2.0f * (std::sqrt(1.0f - u * u) - 1.0f) + start;
  u -= 2.0f;
  return c / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
  float c = end - start;
  // 7.5625 is 2.75 squared, so this first arc reaches exactly 1 at value 1 / 2.75. The later arcs
  // are the same parabola moved right and raised; each touches 1 at both edges, as in 0.25 + 0.75
  // for the second.
  if (value < 1.0f / 2.75f) return c * (7.5625f * value * value) + start;
  if (value < 2.0f / 2.75f) {
    float w = value - 1.5f / 2.75f;
    return c * (7.5625f * w * w + 0.75f) + start;
  }
  if (value < 2.5f / 2.75f) {
    float w = value - 2.25f / 2.75f;
    return c * (7.5625f * w * w + 0.9375f) + start;
  }
  float w = value - 2.625f / 2.75f;
  return c * (7.5625f * w * w + 0.984375f) + start;
}

float EasingFunction::EaseInBounce(float start, float end, float value) {
  float c = end - start;
  // The bounce is computed over 0..c, so start is added only once.
  return start + c - EaseOutBounce(0.0f, c, 1.0f - value);
}

float EasingFunction::EaseInOutBounce(float start, float end, float value) {
  float c = end - start;
  if (value < 0.5f) return start + (c - EaseOutBounce(0.0f, c, 1.0f - value * 2.0f)) * 0.5f;
  return start + c * 0.5f + EaseOutBounce(0.0f, c, value * 2.0f - 1.0f) * 0.5f;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
  float c = end - start;
  // The bracket is negative while value is below about 0.63, which pulls the result behind start:
  // at 0.5 the factor is about -0.088.
  return c * value * value * ((kBack + 1.0f) * value - kBack) + start;
}

float EasingFunction::EaseOutBack(float start, float end, float value) {
  float c = end - start;
  float w = value - 1.0f;
  // The same shape turned round: at 0.5 the factor is about 1.088, already past the end.
  return c * (w * w * ((kBack + 1.0f) * w + kBack) + 1.0f) + start;
}

float EasingFunction::EaseInOutBack(float start, float end, float value) {
  float c = end - start;
  float u = value * 2.0f;
  if (u < 1.0f) return c / 2.0f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) + start;
  u -= 2.0f;
  return c / 2.0f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) + start;
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
  float c = end - start;
  // The formula alone would miss start by about c / 2048 here, so both ends are returned directly.
  if (value == 0.0f) return start;
  if (value == 1.0f) return start + c;
  float w = value - 1.0f;
  return start - c * std::pow(2.0f, 10.0f * w) * std::sin((w - kElasticShift) * kElasticFrequency);
}

float EasingFunction::EaseOutElastic(float start, float end, float value) {
  float c = end - start;
  if (value == 0.0f) return start;
  if (value == 1.0f) return start + c;
  return start + c + c * std::pow(2.0f, -10.0f * value) * std::sin((value - kElasticShift) * kElasticFrequency);
}

float EasingFunction::EaseInOutElastic(float start, float end, float value) {
  float c = end - start;
  if (value == 0.0f) return start;
  float u = value * 2.0f;
  if (u == 2.0f) return start + c;
  float w = u - 1.0f;
  // At the middle w is 0 and the wave -1, so both branches below give start + c / 2 and the halves
  // join.
  float wave = std::sin((w - kElasticShift) * kElasticFrequency);
  if (u < 1.0f) return start - 0.5f * c * std::pow(2.0f, 10.0f * w) * wave;
  return start + c + 0.5f * c * std::pow(2.0f, -10.0f * w) * wave;
}

}  // namespace KIT
