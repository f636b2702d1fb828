// The values of the clips: defaults, the three shapes, overshoot, the full
// reverse read alike by the three kinds, and bad ease numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "RuntimeFixture.h"
#include "framework/timeline/TimelineData.h"

using namespace KIT::Timeline;
using KIT::Ease;

namespace {

// x squared over 0..1, as an authored curve.
engine::AnimationCurve SquareCurve() {
  return engine::AnimationCurve({engine::Keyframe{0, 0, 0, 0}, engine::Keyframe{1, 1, 2, 2}});
}

// Sets the shape of a clip's data: its type, ease and curve.
using Shape = std::function<void(std::int32_t&, Ease&, engine::AnimationCurve&)>;

// The fraction of the way from start to end that each kind reads, for data
// set up by a shape (0 to 10 for floats and vectors, black to white).
struct Kind {
  const char* name;
  std::function<float(const Shape&, bool reverse, float progress)> read;
};

const Kind kKinds[] = {
    {"float",
     [](const Shape& shape, bool reverse, float p) {
       FloatData d;
       d.end = 10;
       shape(d.type, d.ease, d.curve);
       d.UpdateFunc(reverse);
       return d.Process(p) / 10;
     }},
    {"vector",
     [](const Shape& shape, bool reverse, float p) {
       VectorData d;
       d.end = {10, 10, 10};
       shape(d.type, d.ease, d.curve);
       d.UpdateFunc(reverse);
       return d.Process(p).y / 10;
     }},
    {"colour",
     [](const Shape& shape, bool reverse, float p) {
       ColorData d;
       d.start = engine::Color::black();
       shape(d.type, d.ease, d.curve);
       d.UpdateFunc(reverse);
       return d.Process(p).g;
     }},
};

const Shape kEasedInQuad = [](std::int32_t& type, Ease& ease, engine::AnimationCurve&) {
  type = 0;
  ease = Ease::EaseInQuad;
};
const Shape kCurvedSquare = [](std::int32_t& type, Ease&, engine::AnimationCurve& curve) {
  type = 1;
  curve = SquareCurve();
};

TEST(TimelineData, DefaultsStartFromNothingWithAConstantCurve) {
  FloatData f = FloatData::Default();
  EXPECT_EQ(f.ease, Ease::EaseInQuad);
  EXPECT_EQ(f.type, 0);
  ASSERT_EQ(f.curve.keys().size(), 1u);
  EXPECT_EQ(f.curve.Evaluate(0.3f), 1);
  EXPECT_EQ(ColorData::Default().start, engine::Color::white());
  EXPECT_EQ(ColorData::Default().end, engine::Color::white());
  EXPECT_EQ(VectorData::Default().end, engine::Vector3::zero());
}

TEST(TimelineData, EveryKindReadsTheEasedAndTheCurvedShapeAlikeBothWays) {
  struct Case {
    bool reverse;
    float progress;
    float fraction;
  };
  // Backwards the progress falls from 1: at 0.75 a quarter of the way back
  // has been played, and the shape is the forward one seen from the end.
  const Case cases[] = {{false, 0.25f, 0.0625f}, {false, 1, 1}, {true, 0.75f, 0.9375f},
                        {true, 0.25f, 0.4375f},  {true, 0, 0},  {true, 1, 1}};
  for (const Kind& kind : kKinds) {
    for (const Shape* shape : {&kEasedInQuad, &kCurvedSquare}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kind.name << (shape == &kEasedInQuad ? " eased" : " curved")
                                        << (c.reverse ? " reverse " : " forward ") << c.progress);
        EXPECT_NEAR(kind.read(*shape, c.reverse, c.progress), c.fraction, 1e-5f);
      }
    }
  }
}

TEST(TimelineData, OnlyFloatsFollowAnOvershootingCurvePastTheEnd) {
  const Shape outBack = [](std::int32_t& type, Ease& ease, engine::AnimationCurve&) { ease = Ease::EaseOutBack; };
  EXPECT_GT(kKinds[0].read(outBack, false, 0.75f), 1.05f);
  EXPECT_EQ(kKinds[1].read(outBack, false, 0.75f), 1);
  EXPECT_EQ(kKinds[2].read(outBack, false, 0.75f), 1);
}

TEST(TimelineData, AnUnknownShapeTypeHoldsTheStart) {
  const Shape other = [](std::int32_t& type, Ease&, engine::AnimationCurve&) { type = 2; };
  for (const Kind& kind : kKinds) EXPECT_EQ(kind.read(other, false, 0.5f), 0) << kind.name;
}

class TimelineEase : public testing_support::RuntimeTest {};

TEST_F(TimelineEase, AnEaseNumberOutsideTheCurvesPlaysLinearWithAWarning) {
  for (int number : {32, 40, -1}) {
    for (bool reverse : {false, true}) {
      SCOPED_TRACE(testing::Message() << number << (reverse ? " reverse" : ""));
      FloatData d;
      d.end = 10;
      d.ease = static_cast<Ease>(number);
      d.UpdateFunc(reverse);
      ASSERT_NE(d.Function, nullptr);
      EXPECT_FLOAT_EQ(d.Process(0.3f), 3);
      EXPECT_TRUE(Logged("Timeline clip: unknown ease " + std::to_string(number) + ", using Linear"));
    }
  }
}

TEST_F(TimelineEase, StartValuesStayOnceSetUntilTheOverrideIsCleared) {
  FloatData d;
  d.start = 1;
  d.OverrideStartPosition(4);
  d.OverrideStartPosition(5);
  d.UpdateFunc(false);
  EXPECT_EQ(d.FinalStartPosition, 4);
  d.ResetOverrideStart();
  d.UpdateFunc(false);
  EXPECT_EQ(d.FinalStartPosition, 1);
}

}  // namespace
