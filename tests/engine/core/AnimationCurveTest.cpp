// Authored curves: Hermite segments between keys, flat beyond the ends, and
// the two builders.
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time, value;
  };
  // The slopes 0 and 2 are those of x squared at 0 and 1, so the cubic segment follows the
  // parabola exactly and gives 0.25 at 0.5.
  const AnimationCurve square({Keyframe{0, 0, 0, 0}, Keyframe{1, 1, 2, 2}});  // x squared
  // The linear case climbs from 2 to 6 over 4 seconds, so a quarter of the way along it gives 3.
  const Case cases[] = {
      {"empty", AnimationCurve(), 0.5f, 0},
      {"square inside", square, 0.5f, 0.25f},
      {"square before", square, -1, 0},
      {"square after", square, 2, 1},
      {"keys sorted", AnimationCurve({Keyframe{1, 1, 2, 2}, Keyframe{0, 0, 0, 0}}), 0.5f, 0.25f},
      {"ease in-out", AnimationCurve::EaseInOut(0, 0, 2, 1), 1, 0.5f},
      {"ease in-out, one moment", AnimationCurve::EaseInOut(0, 1, 0, 1), 0.7f, 1},
      {"linear", AnimationCurve::Linear(0, 2, 4, 6), 1, 3},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-6f) << c.name;
  // Start and end fall on the same moment, so one key is kept and no segment of zero length has to
  // be divided by.
  EXPECT_EQ(AnimationCurve::EaseInOut(0, 1, 0, 1).keys().size(), 1u);
}

}  // namespace
