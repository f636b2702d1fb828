/*
 * Checks the easing functions against a table of reference shapes, against exact values at chosen
 * points, and with numbers that name no curve. Curves() builds the table from a few In shapes,
 * turning them into Out and InOut shapes with small helpers. The main test walks the table by
 * index, so its rows must stand in the order of the Ease numbers. Each row also names the ease
 * expected for reverse playing, which is checked by comparing function pointers.
 */
#include "framework/tween/EasingFunction.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using KIT::Ease;
using KIT::EasingFunction;
using Real = long double;

// The curves rewritten independently, in long double, as a shape f(t) on
// [0, 1]; a curve from b to b + c is then b + c f(t).
const Real kPi = std::acos(Real(-1));

// Linear and Spring use this; the other shapes run on outside 0..1, as the functions under test
// must too.
Real Clamp01(Real t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

// Four arcs of the same parabola, each moved to its own centre and lifted so that it meets its
// neighbour at 1. Since n = d * d, the first arc reaches n / (d * d) = 1 at t = 1 / d, and the
// second starts there from 0.25 + 0.75 = 1.
Real BounceOut(Real t) {
  const Real n = 7.5625L, d = 2.75L;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5L / d; return n * t * t + 0.75L; }
  if (t < 2.5L / d) { t -= 2.25L / d; return n * t * t + 0.9375L; }
  t -= 2.625L / d;
  return n * t * t + 0.984375L;
}

// A sine of period 0.3, shifted by a quarter period so that it is -1 at w = 0. That makes the Out
// curve begin at 1 - 1 = 0.
Real ElasticWave(Real w) { return std::sin((w - 0.3L / 4) * 2 * kPi / 0.3L); }

// For the square, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875. The halves
// join at 0.5 because the In shapes passed here are 1 at 1.
Real InOut(Real t, const std::function<Real(Real)>& in) {
  // Both halves from the In shape: the first half squeezed, the second the
  // point mirror of it.
  return t < 0.5L ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Curve {
  Ease ease;
  const char* name;
  std::function<Real(Real)> shape;
  // In and Out name each other; the InOut curves, Linear and Spring name themselves. For Spring
  // this is a convention and not a mirror, since its shape is about 1.051 at the middle, not 0.5.
  Ease reverse;
};

// Negative while t is below s / (s + 1), about 0.63 for s = 1.70158, which is the pull back before
// the move. It still ends at 1.
Real BackIn(Real t, Real s) { return t * t * ((s + 1) * t - s); }

std::vector<Curve> Curves() {
  // The exponent is a whole number, so the power stays defined for the negative test point.
  auto pw = [](int n) { return [n](Real t) { return std::pow(t, Real(n)); }; };
  // Turns an In shape about the centre point: the square at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
  // The shape is captured by value because the returned function outlives this call.
  auto outOf = [](std::function<Real(Real)> in) { return [in](Real t) { return 1 - in(1 - t); }; };
  auto inOutOf = [](std::function<Real(Real)> in) { return [in](Real t) { return InOut(t, in); }; };
  auto sineIn = [](Real t) { return 1 - std::cos(t * kPi / 2); };
  // Not a number once t is beyond 1 or below -1; the main test handles that case on its own.
  auto circIn = [](Real t) { return 1 - std::sqrt(1 - t * t); };
  auto backIn = [](Real t) { return BackIn(t, 1.70158L); };
  // The InOut curve has a larger overshoot, 1.70158 * 1.525 or about 2.595, so it cannot be made
  // from backIn.
  auto backInOut = [](Real t) { return InOut(t, [](Real u) { return BackIn(u, 1.70158L * 1.525L); }); };
  auto bounceIn = [](Real t) { return 1 - BounceOut(1 - t); };
  return {
      {Ease::EaseInQuad, "EaseInQuad", pw(2), Ease::EaseOutQuad},
      {Ease::EaseOutQuad, "EaseOutQuad", outOf(pw(2)), Ease::EaseInQuad},
      {Ease::EaseInOutQuad, "EaseInOutQuad", inOutOf(pw(2)), Ease::EaseInOutQuad},
      {Ease::EaseInCubic, "EaseInCubic", pw(3), Ease::EaseOutCubic},
      {Ease::EaseOutCubic, "EaseOutCubic", outOf(pw(3)), Ease::EaseInCubic},
      {Ease::EaseInOutCubic, "EaseInOutCubic", inOutOf(pw(3)), Ease::EaseInOutCubic},
      {Ease::EaseInQuart, "EaseInQuart", pw(4), Ease::EaseOutQuart},
      {Ease::EaseOutQuart, "EaseOutQuart", outOf(pw(4)), Ease::EaseInQuart},
      {Ease::EaseInOutQuart, "EaseInOutQuart", inOutOf(pw(4)), Ease::EaseInOutQuart},
      {Ease::EaseInQuint, "EaseInQuint", pw(5), Ease::EaseOutQuint},
      {Ease::EaseOutQuint, "EaseOutQuint", outOf(pw(5)), Ease::EaseInQuint},
      {Ease::EaseInOutQuint, "EaseInOutQuint", inOutOf(pw(5)), Ease::EaseInOutQuint},
      {Ease::EaseInSine, "EaseInSine", sineIn, Ease::EaseOutSine},
      {Ease::EaseOutSine, "EaseOutSine", outOf(sineIn), Ease::EaseInSine},
      {Ease::EaseInOutSine, "EaseInOutSine", inOutOf(sineIn), Ease::EaseInOutSine},
      // Expo has no end cases: 2^-10 is left over at both ends.
      {Ease::EaseInExpo, "EaseInExpo", [](Real t) { return std::exp2(10 * (t - 1)); }, Ease::EaseOutExpo},
      {Ease::EaseOutExpo, "EaseOutExpo", [](Real t) { return 1 - std::exp2(-10 * t); }, Ease::EaseInExpo},
      {Ease::EaseInOutExpo, "EaseInOutExpo",
       [](Real t) { return t < 0.5L ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2; },
       Ease::EaseInOutExpo},
      {Ease::EaseInCirc, "EaseInCirc", circIn, Ease::EaseOutCirc},
      {Ease::EaseOutCirc, "EaseOutCirc", outOf(circIn), Ease::EaseInCirc},
      {Ease::EaseInOutCirc, "EaseInOutCirc", inOutOf(circIn), Ease::EaseInOutCirc},
      {Ease::Linear, "Linear", [](Real t) { return Clamp01(t); }, Ease::Linear},
      {Ease::Spring, "Spring",
       [](Real t) {
         // Clamped first, because a negative 1 - w raised to 2.2 would not be a number.
         Real w = Clamp01(t);
         return (std::sin(w * kPi * (0.2L + 2.5L * w * w * w)) * std::pow(1 - w, 2.2L) + w) * (1 + 1.2L * (1 - w));
       },
       Ease::Spring},
      {Ease::EaseInBounce, "EaseInBounce", bounceIn, Ease::EaseOutBounce},
      {Ease::EaseOutBounce, "EaseOutBounce", BounceOut, Ease::EaseInBounce},
      {Ease::EaseInOutBounce, "EaseInOutBounce", inOutOf(bounceIn), Ease::EaseInOutBounce},
      {Ease::EaseInBack, "EaseInBack", backIn, Ease::EaseOutBack},
      {Ease::EaseOutBack, "EaseOutBack", outOf(backIn), Ease::EaseInBack},
      {Ease::EaseInOutBack, "EaseInOutBack", backInOut, Ease::EaseInOutBack},
      {Ease::EaseInElastic, "EaseInElastic",
       [](Real t) { return (t == 0 || t == 1) ? t : -std::exp2(10 * (t - 1)) * ElasticWave(t - 1); },
       Ease::EaseOutElastic},
      {Ease::EaseOutElastic, "EaseOutElastic",
       [](Real t) { return (t == 0 || t == 1) ? t : 1 + std::exp2(-10 * t) * ElasticWave(t); },
       Ease::EaseInElastic},
      {Ease::EaseInOutElastic, "EaseInOutElastic",
       [](Real t) {
         // The ends are returned as they are because the wave has not died out there: at t = 0 the
         // formula would leave about -0.00024.
         if (t == 0 || t == 1) return t;
         Real w = 2 * t - 1;
         return w < 0 ? -std::exp2(10 * w) * ElasticWave(w) / 2 : 1 + std::exp2(-10 * w) * ElasticWave(w) / 2;
       },
       Ease::EaseInOutElastic},
  };
}

TEST(EasingFunctionTest, EveryCurveMatchesItsFormulaAndMirror) {
  // The points below 0 and above 1 show which curves clamp and which run on.
  const float points[] = {-0.2f, 0.0f, 0.1f, 0.3f, 0.45f, 0.5f, 0.6f, 0.8f, 0.95f, 1.0f, 1.25f};
  struct Range { float start, end; };
  const Range ranges[] = {{0, 1}, {2, -3}, {-10, 40}};
  const auto curves = Curves();
  ASSERT_EQ(curves.size(), 32u);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const Curve& curve = curves[i];
    SCOPED_TRACE(curve.name);
    // Ties row i to ease number i, so a row out of place stops the test before it is compared with
    // the wrong function.
    ASSERT_EQ(static_cast<int>(curve.ease), static_cast<int>(i));
    auto fn = EasingFunction::GetEasingFunction(curve.ease);
    ASSERT_NE(fn, nullptr);
    for (Range r : ranges) {
      for (float t : points) {
        // Widened before subtracting, so the reference does not pick up float rounding.
        Real c = Real(r.end) - r.start;
        Real expected = r.start + c * curve.shape(t);
        float actual = fn(r.start, r.end, t);
        std::string where = "(";
        where.append(std::to_string(r.start)).append(", ").append(std::to_string(r.end));
        where.append(", ").append(std::to_string(t)).append(")");
        // A comparison with NaN fails even when both sides are NaN. This branch serves EaseInCirc
        // at 1.25 and EaseOutCirc at -0.2.
        if (std::isnan(expected)) {
          EXPECT_TRUE(std::isnan(actual)) << where;
        } else {
          // The tolerance grows with the distance covered: 6e-6 for 0 to 1, about 1.5e-4 for -10
          // to 40.
          EXPECT_NEAR(actual, static_cast<double>(expected), 3e-6 * (1 + std::fabs(double(c)))) << where;
        }
      }
    }
    EXPECT_EQ(EasingFunction::GetEasingFunctionReverse(curve.ease), EasingFunction::GetEasingFunction(curve.reverse));
  }
}

TEST(EasingFunctionTest, NamedOperationsAreTheNumberedCurves) {
  EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::Linear), &EasingFunction::Linear);
  EXPECT_EQ(EasingFunction::GetEasingFunction(Ease::EaseOutBack), &EasingFunction::EaseOutBack);
  EXPECT_EQ(EasingFunction::GetEasingFunctionReverse(Ease::EaseInBack), &EasingFunction::EaseOutBack);
}

TEST(EasingFunctionTest, ExactValuesAtTheEnds) {
  EXPECT_EQ(EasingFunction::Linear(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(EasingFunction::Linear(0, 10, -1), 0.0f);
  EXPECT_EQ(EasingFunction::Spring(0, 1, 2), 1.0f);
  EXPECT_EQ(EasingFunction::Spring(0, 1, 1), 1.0f);
  EXPECT_NEAR(EasingFunction::Spring(0, 1, 0.5f), 1.051f, 5e-4);
  // No clamping here: 10 * 2 * 2 = 40.
  EXPECT_EQ(EasingFunction::EaseInQuad(0, 10, 2), 40.0f);
  EXPECT_EQ(EasingFunction::EaseOutExpo(0, 1, 1), 0.9990234375f);
  EXPECT_EQ(EasingFunction::EaseInExpo(0, 1, 0), 0.0009765625f);
  EXPECT_EQ(EasingFunction::EaseInOutExpo(0, 1, 0), 1.0f / 2048);
  EXPECT_EQ(EasingFunction::EaseInOutExpo(0, 1, 1), 1.0f - 1.0f / 2048);
  // The second start shows that the ends stay exact when the range does not begin at 0.
  for (float start : {0.0f, 3.0f}) {
    EXPECT_EQ(EasingFunction::EaseInElastic(start, 7, 0), start);
    EXPECT_EQ(EasingFunction::EaseInElastic(start, 7, 1), 7.0f);
    EXPECT_EQ(EasingFunction::EaseOutElastic(start, 7, 0), start);
    EXPECT_EQ(EasingFunction::EaseOutElastic(start, 7, 1), 7.0f);
    EXPECT_EQ(EasingFunction::EaseInOutElastic(start, 7, 0), start);
    EXPECT_EQ(EasingFunction::EaseInOutElastic(start, 7, 1), 7.0f);
  }
  EXPECT_FLOAT_EQ(EasingFunction::EaseInOutElastic(0, 1, 0.5f), 0.5f);
  EXPECT_NEAR(EasingFunction::EaseInBack(0, 1, 0.5f), -0.0877f, 1e-4);
}

TEST(EasingFunctionTest, UnknownNumberGivesNoCurveAndNoWarning) {
  int messages = 0;
  // The sink holds a reference to the local counter, so it must be taken out again before the test
  // returns.
  engine::Log::SetSink([&](engine::LogLevel, const std::string&) { ++messages; });
  // The curves are numbered 0 to 31, so 32 is the first number past them.
  for (int n : {32, -1, 1000}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(EasingFunction::GetEasingFunction(static_cast<Ease>(n)), nullptr);
    EXPECT_EQ(EasingFunction::GetEasingFunctionReverse(static_cast<Ease>(n)), nullptr);
  }
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(messages, 0);
}

}  // namespace
