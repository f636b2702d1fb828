// Control of played tweens: kill with or without completing, pause and
// resume, the two clocks, and targets that die.
#include <gtest/gtest.h>

#include "GlideFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

using namespace engine::glide;
using glide_test::Lines;

using Control = glide_test::GlideTest;

// Linear, so a move of 10 units in 1 s stands at 2.5 after one quarter-second frame.
Motion MoveXLinear(engine::Transform& t, float to, float duration) {
  return LocalMove(t, {to, 0, 0}, duration).Ease(Ease::Linear);
}

// ---- kill ----

TEST_F(Control, KillStopsWhereTheTweenIsAndKillWithCompleteGoesToTheEndFirst) {
  struct Case {
    bool complete;
    float x;
    Lines lines;
  };
  // A plain kill leaves x at 2.5 and runs no callback. Completing plays the remaining parts in
  // order, out to 10 and back, so x ends at 0 and the callbacks of the parts come before that of
  // the sequence.
  const std::vector<Case> table = {
      {false, 2.5f, {}},
      {true, 0, {"call", "back", "done"}},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.complete ? "complete" : "plain");
    // The plain case leaves the box at 2.5, so position and log are set back for the next one.
    T().SetLocalPosition({0, 0, 0});
    lines.clear();
    Sequence s;
    s.Append(MoveXLinear(T(), 10, 1));
    s.AppendCallback(Note("call"));
    s.Append(MoveXLinear(T(), 0, 1).OnComplete(Note("back")));
    const Handle h = s.OnComplete(Note("done")).Play();
    Run(0.25f);
    h.Kill(c.complete);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(X(), c.x);
    EXPECT_EQ(lines, c.lines);
    // Longer than the rest of the sequence would take, so a tween that survived the kill would
    // show.
    Run(2);
    EXPECT_FLOAT_EQ(X(), c.x);  // nothing moves afterwards
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(Control, CompletingATweenNotYetSteppedPlaysItWhole) {
  const Handle h = MoveXLinear(T(), 7, 1).OnComplete(Note("done")).Play();
  // No frame has run, so the kill itself has to read the start and play the move to its end.
  h.Kill(true);
  EXPECT_FLOAT_EQ(X(), 7);
  EXPECT_EQ(lines, (Lines{"done"}));
}

TEST_F(Control, CompletingAnEndlessTweenEndsItsCurrentLoop) {
  const Handle h = MoveXLinear(T(), 8, 1).Loop(kEndless, LoopType::YoYo).OnComplete(Note("done")).Play();
  Run(1.25f);  // on the way back
  h.Kill(true);
  // At 1.25 s the second loop is on its way from 8 to 0. An endless tween has no last loop, so
  // completing goes to the end of this one, 0 and not 8.
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(lines, (Lines{"done"}));
}

TEST_F(Control, KillsFromInsideItsOwnCallbacks) {
  // Killed by its own update: the rest of the step is skipped.
  Handle plain;
  // The callback captures the handle by reference because Play() returns it only after the
  // callback is stored. The variable must outlive the tween's updates.
  plain = MoveXLinear(T(), 10, 1)
              .OnUpdate([&] { plain.Kill(); })
              .OnComplete(Note("never"))
              .Play();
  Run(0.25f);
  EXPECT_FALSE(plain.IsActive());
  // The position of the step is written before OnUpdate runs, so the kill does not take it back.
  EXPECT_FLOAT_EQ(X(), 2.5f);

  // Completed from its own update: it completes once that step is over.
  engine::GameObject* other = engine::GameObject::Create("other");
  Handle completing;
  completing = Scale(other->transform(), 5, 1)
                   .OnUpdate([&] { completing.Kill(true); })
                   .OnComplete(Note("done"))
                   .Play();
  Run(0.25f);
  EXPECT_FALSE(completing.IsActive());
  // Only 0.25 s of the 1 s has passed, so a scale of 5 can come only from the completion asked for
  // in the update.
  EXPECT_FLOAT_EQ(other->transform().localScale().x, 5);
  EXPECT_EQ(lines, (Lines{"done"}));
}

TEST_F(Control, HandlesOfEndedTweensAndEmptyHandlesDoNothing) {
  const Handle none;
  none.Kill(true);
  none.Pause();
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none.IsPlaying());

  const Handle h = MoveXLinear(T(), 1, 0.25f).OnComplete(Note("done")).Play();
  Run(0.5f);
  EXPECT_FALSE(h.IsActive());
  // The tween completed by itself; completing it through its old handle must not write a second
  // "done".
  h.Kill(true);
  EXPECT_EQ(lines, (Lines{"done"}));
}

// ---- pause and the clocks ----

TEST_F(Control, APausedTweenHoldsAndResumesWhereItStood) {
  const Handle h = MoveXLinear(T(), 10, 1).Play();
  Run(0.25f);
  h.Pause();
  // A paused tween is still active: IsActive() tells whether it has ended, IsPlaying() whether it
  // moves.
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  Run(2);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  h.Resume();
  EXPECT_TRUE(h.IsPlaying());
  Run(0.25f);
  // The 2 s spent in the pause do not count: 0.25 s before and 0.25 s after it make half of the
  // way.
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(Control, GameTimeStandsStillAtTimeScaleZeroAndRealTimeGoesOn) {
  engine::GameObject* other = engine::GameObject::Create("other");
  MoveXLinear(T(), 10, 1).Play();
  MoveXLinear(other->transform(), 10, 1).Play(Clock::Real);
  DelayedCall(0.5f, Note("real call"), Clock::Real);
  engine::Time::SetTimeScale(0);
  Run(0.5f);
  EXPECT_EQ(X(), 0);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 5);
  EXPECT_EQ(lines, (Lines{"real call"}));
  engine::Time::SetTimeScale(2);
  // At time scale 2 this quarter second is 0.5 s of game time, so the first box reaches 5. The
  // real clock ignores the scale and adds 2.5 to the other.
  Run(0.25f);
  EXPECT_FLOAT_EQ(X(), 5);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 7.5f);
}

// ---- dead targets ----

TEST_F(Control, ATweenWhoseTargetDiesEndsWithoutCallbacks) {
  engine::GameObject* other = engine::GameObject::Create("other");
  auto* image = other->AddComponent<engine::Image>();
  Sequence s;
  s.Append(MoveXLinear(T(), 10, 1));
  s.Join(Fade(*image, 0, 1));
  s.AppendCallback(Note("call"));
  const Handle h = s.OnUpdate(Note("update")).OnComplete(Note("done")).Play();
  Run(0.25f);
  // Drops the update of the first frame, so the log below holds just what happens from the
  // destruction on.
  lines.clear();
  engine::GameObject::Destroy(other);  // gone at the end of this frame
  Run(0.25f);
  // Time enough for the move to reach 10 if it went on alone; one dead target ends the whole
  // sequence.
  Run(1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(lines, (Lines{"update"}));  // the frame in which it was still there
  EXPECT_FLOAT_EQ(X(), 5);               // the live part stopped too
}

TEST_F(Control, AFloatLinkedToAnObjectEndsWithIt) {
  engine::GameObject* owner = engine::GameObject::Create("owner");
  float value = 0;
  // A Float only feeds a callback and has no object of its own to watch, so LinkTo names the one
  // whose end stops it.
  const Handle h = Float(0, 1, 1, [&](float v) { value = v; }).LinkTo(*owner).Play();
  Run(0.25f);
  EXPECT_GT(value, 0);
  engine::GameObject::Destroy(owner);
  Run(0.25f);
  // Read after the frame of the destruction, as the owner lives until that frame ends and the
  // tween may still write in it.
  const float last = value;
  Run(0.5f);
  EXPECT_EQ(value, last);
  EXPECT_FALSE(h.IsActive());
  // Completing a tween whose target is gone does nothing either.
  engine::GameObject* gone = engine::GameObject::Create("gone");
  const Handle g = Scale(gone->transform(), 2, 1).OnComplete(Note("done")).Play();
  engine::GameObject::Destroy(gone);
  // Lets the destruction take effect at the end of a frame without giving the tween any time.
  Frame(0);
  g.Kill(true);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
