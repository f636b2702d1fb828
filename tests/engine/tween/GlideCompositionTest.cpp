// How motions compose: sequences (append, join, insert, intervals, calls),
// parallel groups, and where each tween takes its start.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "GlideFixture.h"

namespace {

using namespace engine::glide;
using glide_test::Lines;

using Composition = glide_test::GlideTest;

// A linear ease keeps the expected positions simple shares of the way. The target also sets y and
// z to 0.
Motion MoveXLinear(engine::Transform& t, float to, float duration) {
  return LocalMove(t, {to, 0, 0}, duration).Ease(Ease::Linear);
}

TEST_F(Composition, ASequencePlaysItsPartsOneAfterAnotherEachFromWhereTheLastEnded) {
  Sequence s;
  s.Append(MoveXLinear(T(), 10, 1).OnComplete(Note("first")));
  // This move goes to 0, where the box stands while the sequence is built. Only a start read after
  // the first move, at 10, gives the 7.5 expected a quarter second in.
  s.Append(MoveXLinear(T(), 0, 1).OnComplete(Note("second")));
  EXPECT_EQ(s.Duration(), 2);
  s.OnComplete(Note("all")).Play();

  // The seconds are added to those of the rows before: the checks fall at 0.5, 1, 1.25 and 2 s.
  const std::vector<std::pair<float, float>> table = {{0.5f, 5}, {0.5f, 10}, {0.25f, 7.5f}, {0.75f, 0}};
  for (const auto& [seconds, x] : table) {
    Run(seconds);
    EXPECT_FLOAT_EQ(X(), x);
  }
  EXPECT_EQ(lines, (Lines{"first", "second", "all"}));
}

TEST_F(Composition, JoinInsertAndIntervalsPlaceMotionsOnTheTimeline) {
  engine::GameObject* other = engine::GameObject::Create("other");
  Sequence s;
  s.AppendInterval(1);                                       // 0..1: nothing
  s.Append(MoveXLinear(T(), 10, 1));                         // 1..2
  s.Join(Scale(other->transform(), 3, 1).Ease(Ease::Linear));  // 1..2, with the move
  // Insert takes a time on the sequence's own timeline and leaves the end alone, so the callback
  // appended next still lands at 2.
  s.Insert(0.5f, Call(Note("at 0.5")));
  s.AppendCallback(Note("at 2"));
  s.AppendInterval(1);                                       // 2..3
  EXPECT_EQ(s.Duration(), 3);
  const Handle h = s.OnComplete(Note("end")).Play();

  Run(0.75f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(lines, (Lines{"at 0.5"}));
  // Now at 1.5 s, halfway through both motions: x is 5 and the scale, going from 1 to 3, is 2.
  Run(0.75f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(other->transform().localScale().x, 2);
  Run(1);
  EXPECT_EQ(lines, (Lines{"at 0.5", "at 2"}));
  EXPECT_TRUE(h.IsActive());  // the trailing interval still runs
  Run(0.5f);
  EXPECT_EQ(lines, (Lines{"at 0.5", "at 2", "end"}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(Composition, AParallelGroupRunsItsMotionsTogetherAndEndsWithTheLongest) {
  const Motion group = Parallel({MoveXLinear(T(), 4, 1).OnComplete(Note("move")),
                                 Scale(T(), 2, 2).Ease(Ease::Linear).OnComplete(Note("scale"))});
  EXPECT_EQ(group.Duration(), 2);
  group.OnComplete(Note("group")).Play();
  Run(0.5f);
  EXPECT_FLOAT_EQ(X(), 2);
  // The scale needs 2 s to go from 1 to 2, so a quarter of its way is done when the move is at
  // half.
  EXPECT_FLOAT_EQ(ScaleX(), 1.25f);
  Run(1);
  EXPECT_EQ(lines, (Lines{"move"}));
  Run(0.5f);
  EXPECT_EQ(lines, (Lines{"move", "scale", "group"}));
}

TEST_F(Composition, OneLongStepStillPlaysEveryPartInOrderWithItsCallbacks) {
  Sequence s;
  s.Append(Scale(T(), 0.5f, 0.1f).OnComplete(Note("down")));
  s.AppendCallback(Note("call"));
  s.Append(Scale(T(), 2, 0.1f).OnComplete(Note("up")));
  s.Play();
  // One step longer than the 0.2 s of the whole sequence. The parts must still run in order, as
  // the second scale starts from what the first one left.
  Frame(0.3f);
  EXPECT_FLOAT_EQ(ScaleX(), 2);
  EXPECT_EQ(lines, (Lines{"down", "call", "up"}));
}

TEST_F(Composition, ATweenReadsItsStartWhenItFirstMovesNotWhenItIsMade) {
  const Motion move = MoveXLinear(T(), 10, 1).Delay(1);
  move.Play();
  Run(0.5f);
  T().SetLocalPosition({6, 0, 0});  // moved by someone else during the delay
  Run(1);
  // At 1.5 s the move is half done after its delay of 1 s: 6 + 0.5 * (10 - 6) = 8. A start taken
  // at Play() would give 5.
  EXPECT_FLOAT_EQ(X(), 8);  // halfway from 6, not from 0
}

TEST_F(Composition, MotionsAreValuesModifyingOneLeavesCopiesAndPlacedOnesAlone) {
  const Motion base = MoveXLinear(T(), 10, 1);
  const Motion slow = base.Delay(1);
  EXPECT_EQ(base.Duration(), 1);
  EXPECT_EQ(slow.Duration(), 2);

  Sequence s;
  s.Append(base);
  // A copy taken now keeps its length of 1 s when s grows to 2 s below.
  const Motion placed = s;
  s.Append(base);
  EXPECT_EQ(placed.Duration(), 1);
  EXPECT_EQ(s.Duration(), 2);

  // One motion plays again, from where its target stands then.
  const Motion grow = Scale(T(), 3, 1).Ease(Ease::Linear);
  grow.Play();
  Run(1);
  EXPECT_FLOAT_EQ(ScaleX(), 3);
  T().SetLocalScale({2, 2, 2});
  grow.Play();
  // The second play starts from the scale of 2 set just above, so half of the way to 3 is 2.5.
  Run(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.5f);
}

TEST_F(Composition, TheEaseOfASequenceShapesTheTimeOfTheWhole) {
  Sequence s;
  s.Append(MoveXLinear(T(), 1, 1));
  s.Append(MoveXLinear(T(), 2, 1));
  s.Ease(Ease::InQuad).Play();
  Run(1);  // eased time 2 * 0.25 = 0.5
  // The sequence moves x by one unit per second in both parts, so x equals the eased time.
  EXPECT_FLOAT_EQ(X(), 0.5f);
  Run(0.5f);  // eased time 2 * 0.5625 = 1.125
  EXPECT_FLOAT_EQ(X(), 1.125f);
}

TEST_F(Composition, FloatAndOnUpdateRunInEveryStepPastTheDelay) {
  std::vector<float> seen;
  Float(0, 8, 1, [&](float v) { seen.push_back(v); })
      .Ease(Ease::Linear)
      .Delay(0.5f)
      .OnUpdate(Note("u"))
      .Play();
  Frames(3, 0.25f);
  // The frames end at 0.25, 0.5 and 0.75 s. The first is inside the delay and calls nothing, the
  // second lands on its end and gives 0, the third is a quarter of the way: 2.
  EXPECT_EQ(seen, (std::vector<float>{0, 2}));
  EXPECT_EQ(lines, (Lines{"u", "u"}));
  // One frame more than the tween needs, which shows that no value follows the final 8.
  Frames(4, 0.25f);
  EXPECT_EQ(seen, (std::vector<float>{0, 2, 4, 6, 8}));
}

TEST_F(Composition, ADelayedCallRunsOnceAfterItsSecondsAndAnEmptyMotionEndsAtOnce) {
  DelayedCall(0.5f, Note("call"));
  Frame(0.25f);
  EXPECT_TRUE(lines.empty());
  Frame(0.25f);
  Frames(4, 0.25f);
  EXPECT_EQ(lines, (Lines{"call"}));

  lines.clear();
  const Handle h = Motion().OnComplete(Note("empty")).Play();
  // A step of zero seconds is enough to end a motion without length and run its OnComplete.
  Frame(0);
  EXPECT_EQ(lines, (Lines{"empty"}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(Composition, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  Sequence s;
  s.AppendCallback([] { throw std::runtime_error("broken"); });
  s.Append(MoveXLinear(T(), 4, 1));
  s.Play();
  Run(0.5f);
  EXPECT_TRUE(Logged("broken"));
  // The throwing callback sits at time 0; the move behind it has still run for its full half
  // second.
  EXPECT_FLOAT_EQ(X(), 2);
}

}  // namespace
