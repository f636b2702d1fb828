// Loops: restart and yo-yo, counted and endless, on tweens and sequences.
#include <gtest/gtest.h>

#include <vector>

#include "GlideFixture.h"

namespace {

using namespace engine::glide;
using glide_test::Lines;

using Loops = glide_test::GlideTest;

// A linear ease makes positions easy to work out: 10 units in 1 s are 5 at each half second.
Motion MoveXLinear(engine::Transform& t, float to, float duration) {
  return LocalMove(t, {to, 0, 0}, duration).Ease(Ease::Linear);
}

TEST_F(Loops, RestartAndYoYoTraceTheirPathsAndCompleteOnceAtTheEnd) {
  struct Case {
    const char* name;
    LoopType type;
    std::vector<float> xs;  // every half second
  };
  // Six samples cover three loops of 1 s. Restart shows 10 at the end of a loop, not the 0 it
  // jumps back to. With three loops the yo-yo ends on a forward one, at 10.
  const std::vector<Case> table = {
      {"restart", LoopType::Restart, {5, 10, 5, 10, 5, 10}},
      {"yo-yo", LoopType::YoYo, {5, 10, 5, 0, 5, 10}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    T().SetLocalPosition({0, 0, 0});
    lines.clear();
    const Handle h = MoveXLinear(T(), 10, 1).Loop(3, c.type).OnComplete(Note("done")).Play();
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
      Run(0.5f);
      xs.push_back(X());
    }
    // A step that lands on a loop boundary shows the end of that loop.
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(lines, (Lines{"done"}));
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(Loops, TheDelayComesOnceBeforeTheFirstLoop) {
  const Motion m = MoveXLinear(T(), 10, 1).Delay(1).Loop(2, LoopType::YoYo);
  // One second of delay and two loops of 1 s: 1 + 2 * 1 = 3.
  EXPECT_EQ(m.Duration(), 3);
  m.Play();
  Run(1.5f);
  EXPECT_FLOAT_EQ(X(), 5);
  // Now at 2.5 s. With a delay before each loop the box would still be waiting at 10.
  Run(1);
  EXPECT_FLOAT_EQ(X(), 5);  // on the way back, no second delay
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Loops, AnEndlessYoYoGoesBackAndForthUntilKilled) {
  std::vector<float> xs;
  const Handle h =
      MoveXLinear(T(), 8, 1).Loop(kEndless, LoopType::YoYo).OnUpdate([&] { xs.push_back(X()); }).Play();
  EXPECT_TRUE(std::isinf(MoveXLinear(T(), 8, 1).Loop(kEndless).Duration()));
  for (int i = 0; i < 10; ++i) Run(0.5f);
  EXPECT_TRUE(h.IsActive());
  // Five seconds in frames of 0.25 s give 20 updates, each 2 units apart, turning at 8 and at 0.
  EXPECT_EQ(xs, (std::vector<float>{2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8}));
  h.Kill();
  EXPECT_FALSE(h.IsActive());
}

TEST_F(Loops, ALoopingSequenceRestartsItsPartsAndRunsItsCallsInEveryLoop) {
  Sequence s;
  s.AppendCallback(Note("start"));
  s.Append(Scale(T(), 2, 0.5f).Ease(Ease::Linear).OnComplete(Note("grown")));
  s.Append(Scale(T(), 3, 0.5f).Ease(Ease::Linear));
  s.Loop(2).OnComplete(Note("done")).Play();
  Run(1.25f);
  // The second loop starts again from the first scale's start.
  EXPECT_FLOAT_EQ(ScaleX(), 1.5f);
  Run(0.75f);
  EXPECT_FLOAT_EQ(ScaleX(), 3);
  // The inner callbacks come once per loop, the sequence's own OnComplete once after the last.
  EXPECT_EQ(lines, (Lines{"start", "grown", "start", "grown", "done"}));
}

TEST_F(Loops, AYoYoSequencePlaysItsPartsBackwardsAndItsCallsOnlyGoingForwards) {
  Sequence s;
  s.Append(MoveXLinear(T(), 4, 1));
  s.AppendCallback(Note("middle"));
  s.Append(Scale(T(), 3, 1).Ease(Ease::Linear));
  s.Loop(2, LoopType::YoYo).Play();
  Run(2);
  EXPECT_FLOAT_EQ(X(), 4);
  EXPECT_FLOAT_EQ(ScaleX(), 3);
  // The way back begins with the last part: the scale goes from 3 to 2 while the move waits at 4.
  Run(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(), 2);
  EXPECT_FLOAT_EQ(X(), 4);
  Run(1);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  EXPECT_FLOAT_EQ(X(), 2);
  // The loops end at 4 s, half a second into this run. The log then holds one "middle" although
  // its place was passed twice.
  Run(1);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(lines, (Lines{"middle"}));
}

TEST_F(Loops, AZeroLengthMotionPlaysOnceWhateverItsLoops) {
  // Endless repeats of a motion without length would never use up any time, so it plays once and
  // ends.
  const Handle h = Call(Note("call")).Loop(kEndless).Play();
  Frames(3, 0.25f);
  EXPECT_EQ(lines, (Lines{"call"}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(Loops, AnEndlessMotionInASequencePlaysOnceWithAWarning) {
  Sequence s;
  s.Append(MoveXLinear(T(), 4, 1).Loop(kEndless));
  s.AppendCallback(Note("after"));
  // An endless part would leave no time for what follows it, so it counts as a single pass of 1 s
  // and the callback lands at its end.
  EXPECT_EQ(s.Duration(), 1);
  EXPECT_TRUE(Logged("endless"));
  s.Play();
  Run(1);
  EXPECT_EQ(lines, (Lines{"after"}));
}

}  // namespace
