/*
 * Tests Evaluate(), which maps a share of time from 0 to 1 onto a curve. One test runs the whole
 * list of curves through the rules they share, the others check single values and the curves that
 * leave the range 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::glide::Ease;
using engine::glide::Evaluate;

// Kept by hand: a curve missing here is not covered by the test of the shared rules.
constexpr Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,    Ease::InOutQuint,   Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,     Ease::InOutCirc,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(GlideEase, EveryCurveStartsAtZeroEndsAtOneAndLimitsItsInput) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
    // Exact equality, unlike the lines above: input outside 0 to 1 must give the very result of
    // the nearer border.
    EXPECT_EQ(Evaluate(e, -1), Evaluate(e, 0));
    EXPECT_EQ(Evaluate(e, 2), Evaluate(e, 1));
  }
}

TEST(GlideEase, KnownValuesOfTheCurves) {
  struct Case {
    Ease ease;
    float t, value;
  };
  // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, InExpo at 0.5 is
  // 2^-5 = 0.03125, InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBounce mirrors OutBounce: 1 -
  // 0.765625 = 0.234375.
  const std::vector<Case> table = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 1 - std::cos(0.785398163f)},                     {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutCirc, 0.4f, 0.8f},       {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},   {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5);
  }
}

TEST(GlideEase, BackAndElasticOvershoot) {
  // Only the input is limited, not the result. In curves swing below 0 near their start or end,
  // Out curves above 1, so callers must cope with values outside the range.
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
  EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0);
}

}  // namespace
