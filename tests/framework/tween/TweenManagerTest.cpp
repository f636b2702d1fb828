/*
 * Drives the tween manager by hand and checks which slot and id a tween gets, which callbacks run
 * in which pass, and when a slot is given back. The fixture feeds each pass an explicit delta, so
 * the expected log lines follow from adding those numbers up; only the last two tests go through
 * the runtime's own frame loop. Killing or finishing a tween queues its record, and the clean-up
 * of a pass or LateCleanUp releases it. Release is mostly probed by creating another tween and
 * comparing its Index with the old handle's, which works because the slot released last is reused
 * first.
 */
#include "framework/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/framework/tween/TweenFixture.h"

namespace tween_test {
namespace {

using KIT::PlayerLoop;
using KIT::TweenCore;

using TweenManagerTest = TweenFixture;

// Ids only count up, while slots come back through a stack. The two kills are queued as slot 2,
// then slot 1, and the release keeps that order, so slot 1 ends on top and goes to the next tween.
TEST_F(TweenManagerTest, SlotsAndIdsFollowTheFreeStackAndTheRemovalQueue) {
  TweenCore a = Manager().CreateTween(1, nullptr);
  TweenCore b = Manager().CreateTween(1, nullptr);
  TweenCore c = Manager().CreateTween(1, nullptr);
  EXPECT_EQ((std::vector<int>{a.Index, b.Index, c.Index}), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ((std::vector<int>{a.ID, b.ID, c.ID}), (std::vector<int>{1, 2, 3}));

  Manager().Kill(c);
  Manager().Kill(b);
  // Killed slots stay taken until the clean-up.
  TweenCore d = Manager().CreateTween(1, nullptr);
  EXPECT_EQ(d.Index, 3);
  EXPECT_EQ(d.ID, 4);

  FramePass(0.1f);
  // Released in order of queueing: the slot queued last is reused first.
  TweenCore e = Manager().CreateTween(1, nullptr);
  // With 1 and 2 used up again and 3 still held by d, the third new tween falls through to slot 4.
  TweenCore f = Manager().CreateTween(1, nullptr);
  TweenCore g = Manager().CreateTween(1, nullptr);
  EXPECT_EQ((std::vector<int>{e.Index, f.Index, g.Index}), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ((std::vector<int>{e.ID, f.ID, g.ID}), (std::vector<int>{5, 6, 7}));
}

// Ten tweens fill the starting storage. The eleventh doubles it to 20 and the new slots are handed
// out from the top down: 19, then 18.
TEST_F(TweenManagerTest, FullStorageDoublesAndTakesTheHighestNewSlot) {
  std::vector<TweenCore> handles;
  for (int i = 0; i < 10; ++i) handles.push_back(Manager().CreateTween(1, nullptr));
  Manager().Kill(handles[3]);  // queued, not yet released: still counts as used
  TweenCore next = Manager().CreateTween(1, nullptr);
  EXPECT_EQ(next.Index, 19);
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, 18);
  // The pass releases slot 3 onto the top of the free stack, so it is reused before the remaining
  // new slots below 18.
  FramePass(0.1f);
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, 3);
}

// Update listeners get the raw elapsed time, which may exceed the duration, while progress is held
// at 1: 0.5 + 0.75 gives "u1.25" but "p1". The third pass adds nothing because the record has
// already ended.
TEST_F(TweenManagerTest, StepCallsUpdateThenProgressThenCompletionOnce) {
  CallLog log;
  Manager().CreateTween(1, log.Progress()).OnUpdate(log.Update()).OnComplete(log.Complete());
  FramePass(0.5f);
  FramePass(0.75f);  // jumps past the end
  FramePass(0.5f);
  EXPECT_EQ(log.lines, (Lines{"u0.5", "p0.5", "u1.25", "p1", "c"}));
}

// Order is kept within each kind of listener, and all updates come before the completions however
// the calls were interleaved while building.
TEST_F(TweenManagerTest, ListenersRunInTheOrderAdded) {
  CallLog log;
  // The null listener added last is accepted and must not be called or disturb the two real
  // completions.
  Manager()
      .CreateTween(0.5f, nullptr)
      .OnComplete(log.Complete("a"))
      .OnComplete(log.Complete("b"))
      .OnUpdate(log.Update("a"))
      .OnUpdate(log.Update("b"))
      .OnComplete(nullptr);
  FramePass(0.5f);
  EXPECT_EQ(log.lines, (Lines{"au0.5", "bu0.5", "ac", "bc"}));
}

TEST_F(TweenManagerTest, DelayHoldsEveryCallbackAndItsEndingStepPassesTheRemainder) {
  CallLog log;
  Manager().CreateTween(1, log.Progress()).Delay(0.5f).OnUpdate(log.Update()).OnComplete(log.Complete());
  FramePass(0.25f);
  EXPECT_TRUE(log.lines.empty());
  FramePass(0.5f);
  EXPECT_EQ(log.lines, (Lines{"u0.25", "p0.25"}));
  log.Clear();
  // 0.25 + 0.75 reaches the duration of 1 exactly, which is enough to complete.
  FramePass(0.75f);
  EXPECT_EQ(log.lines, (Lines{"u1", "p1", "c"}));
}

// A zero duration is valid as long as the delay makes the sum positive. There is no span to divide
// by, so the step goes straight to the end of the curve.
TEST_F(TweenManagerTest, ZeroDurationAfterADelayCompletesInTheFirstStepPastTheDelay) {
  CallLog log;
  Manager()
      .CreateTween(0, log.Progress())
      .Delay(0.5f)
      .Ease(KIT::Ease::EaseOutExpo)
      .OnUpdate(log.Update())
      .OnComplete(log.Complete());
  FramePass(0.25f);
  EXPECT_TRUE(log.lines.empty());
  FramePass(0.5f);
  // The final progress is what the curve gives at its end, not a forced 1: EaseOutExpo yields 1 -
  // 2^-10, printed as 0.999023.
  EXPECT_EQ(log.lines, (Lines{"u0.25", "p0.999023", "c"}));
}

// The test is on the sum, so a duration of 1 with a delay of -1 is as dead as 0 with 0, and -1
// with 0.5 still ends at -0.5. Such a tween gets a slot, but not even its completion is called.
TEST_F(TweenManagerTest, NothingIsCalledWhenDurationPlusDelayIsNotPositive) {
  struct Case {
    float duration, delay;
  };
  for (Case c : {Case{0, 0}, Case{-1, 0}, Case{1, -1}, Case{-1, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << c.duration << " + " << c.delay);
    // Each case needs an empty manager, or slots left by the case before would blur the Index
    // comparison at the end.
    engine::Runtime::Reset();
    CallLog log;
    TweenCore h = Manager().CreateTween(c.duration, log.Progress()).Delay(c.delay);
    h.OnUpdate(log.Update()).OnComplete(log.Complete());
    FramePass(0.5f);
    FramePass(0.5f);
    EXPECT_TRUE(log.lines.empty());
    // Released by the first pass: the slot is free again.
    EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, h.Index);
  }
}

// Each tween adds up time from its own kind of pass only: the frame pass of 0.25 between the two
// physics passes leaves the physics tween at 0.02 + 0.02 = 0.04.
TEST_F(TweenManagerTest, PassesStepOnlyTheirOwnKind) {
  CallLog log;
  Manager().CreateTween(1, nullptr, PlayerLoop::PhysicsStep).OnUpdate(log.Update("phys "));
  Manager().CreateTween(1, nullptr, PlayerLoop::Frame).OnUpdate(log.Update("frame "));
  PhysicsPass(0.02f);
  FramePass(0.25f);
  PhysicsPass(0.02f);
  EXPECT_EQ(log.lines, (Lines{"phys u0.02", "frame u0.25", "phys u0.04"}));
}

// Changes made in the middle of a pass: a new tween is left out until the next pass, while a kill
// takes effect at once for a tween whose turn has not come yet.
TEST_F(TweenManagerTest, TweenMadeInACallbackWaitsForTheNextPassAndKilledOneIsNotSteppedAgain) {
  CallLog log;
  // Declared ahead of the callback, which holds it by reference; the real handle is assigned
  // below, before the first pass runs.
  TweenCore victim;
  Manager().CreateTween(1, nullptr).OnUpdate([&](float) {
    // The log is empty only on the first call, so the create and the kill happen once.
    if (log.lines.empty()) {
      Manager().CreateTween(1, nullptr).OnUpdate(log.Update("new "));
      Manager().Kill(victim);
    }
    log.lines.push_back("first");
  });
  victim = Manager().CreateTween(1, nullptr).OnUpdate(log.Update("victim "));
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"first"}));
  // The new tween starts from zero here: it reports 0.25 and not 0.5, since the pass that made it
  // gave it no time.
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"first", "first", "new u0.25"}));
}

// A kill from inside does not cut the step short: the second update listener and the progress
// callback still run. Only the next pass leaves the tween out.
TEST_F(TweenManagerTest, ATweenKilledByItsOwnCallbackFinishesThatStep) {
  CallLog log;
  TweenCore self;
  // The callback reads `self` when it runs, by which time the chain has returned and the handle is
  // assigned.
  self = Manager()
             .CreateTween(1, log.Progress())
             .OnUpdate([&](float) { Manager().Kill(self); })
             .OnUpdate(log.Update());
  FramePass(0.25f);
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"u0.25", "p0.25"}));
}

// The listeners to call are settled before the step calls them, so one added meanwhile misses that
// step. Its first call reports 0.5, the tween's whole elapsed time, not the time since it was
// added.
TEST_F(TweenManagerTest, ListenerAddedDuringAStepRunsFromTheNextStep) {
  CallLog log;
  TweenCore self;
  bool added = false;
  self = Manager().CreateTween(1, nullptr).OnUpdate([&](float) {
    if (!added) self.OnUpdate(log.Update("late "));
    added = true;
  });
  FramePass(0.25f);
  EXPECT_TRUE(log.lines.empty());
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"late u0.5"}));
}

// Creating tweens inside a callback can move the records in memory, so the step must not rely on a
// reference taken before the call. After the first 25 creations there are 26 tweens, more than 20
// slots can hold.
TEST_F(TweenManagerTest, CallbacksThatGrowTheStorageKeepTheStepOnTheCurrentRecord) {
  CallLog log;
  std::vector<TweenCore> made;
  auto grow = [&] {
    for (int i = 0; i < 25; ++i) made.push_back(Manager().CreateTween(5, nullptr));
  };
  // The update listener grows the storage twice over; the rest of the step
  // (progress, completion) still runs on this record.
  TweenCore self = Manager()
                       .CreateTween(0.5f, log.Progress())
                       .OnUpdate([&](float) { grow(); })
                       .OnComplete([&] {
                         // Another 25 bring the total to 51 and force one more doubling, between
                         // two completion listeners of the same record.
                         grow();
                         log.lines.push_back("c1");
                       })
                       .OnComplete(log.Complete("2"));
  FramePass(0.5f);
  EXPECT_EQ(log.lines, (Lines{"p1", "c1", "2c"}));
  EXPECT_EQ(made.size(), 50u);

  // Its own record still ended and was released; the new tweens were not
  // stepped in that pass.
  TweenCore reuse = Manager().CreateTween(1, nullptr);
  EXPECT_EQ(reuse.Index, self.Index);
  // The slot matches but the id does not, and the id is what protects the reused slot.
  Manager().Kill(self);  // stale: must not touch the tween now in that slot
  CallLog after;
  reuse.OnUpdate(after.Update());
  made.front().OnUpdate(after.Update("made "));
  FramePass(0.25f);
  // The order shows that tweens are stepped by age, not by slot: `reuse` sits in slot 0 but was
  // created last, so the older tween logs first.
  EXPECT_EQ(after.lines, (Lines{"made u0.25", "u0.25"}));
}

// Releasing a record destroys its callbacks, and with them whatever they captured. That may run
// foreign code which calls back into the manager in the middle of the clean-up, so the free stack
// and the queue must be consistent by then.
TEST_F(TweenManagerTest, CapturedStateFreedAtReleaseMayKillAndCreateTweens) {
  // Something a finished tween's callback kept alive, which stops another
  // tween and starts a new one when it goes away.
  struct Guard {
    TweenCore other;
    std::vector<TweenCore>* made = nullptr;
    // Runs inside the clean-up, when the last reference goes. `made` is declared before the guard
    // in the test and so is still alive.
    ~Guard() {
      Manager().Kill(other);
      made->push_back(Manager().CreateTween(1, nullptr));
    }
  };
  std::vector<TweenCore> made;
  TweenCore other = Manager().CreateTween(5, nullptr);
  auto guard = std::make_shared<Guard>();
  guard->other = other;
  guard->made = &made;
  Manager().CreateTween(0.25f, nullptr).OnComplete([guard] {});
  // Leaves the completion callback as the only owner, so that the release of the record triggers
  // the destructor.
  guard.reset();
  FramePass(0.25f);  // releases the finished tween: the guard goes
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].Index, 1);  // the slot just released
  FramePass(0.25f);  // releases `other`
  // Every slot is handed out once: the books stayed straight.
  std::vector<int> slots = {made[0].Index};
  // Twelve more tweens use up the other nine of the ten slots and force a growth as well. A slot
  // released twice would turn up as a duplicate, and a lost slot 0 as a wrong smallest value.
  for (int i = 0; i < 12; ++i) slots.push_back(Manager().CreateTween(1, nullptr).Index);
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end());
  EXPECT_EQ(slots.front(), 0);
}

// Two pauses are undone by one resume, so pauses are not counted. The passes in between add no
// time, and the first real step reports 0.25 and not 0.5.
TEST_F(TweenManagerTest, PauseIsOneFlagAndPausedTimeIsNotAdded) {
  CallLog log;
  Manager().CreateTween(1, nullptr).OnUpdate(log.Update());
  Manager().PauseAll();
  Manager().PauseAll();
  FramePass(0.25f);
  PhysicsPass(0.02f);
  Manager().ResumeAll();
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"u0.25"}));
}

// The pause is looked at when a pass starts, so the tween after the pausing one is still stepped
// and the clean-up still happens.
TEST_F(TweenManagerTest, PauseFromACallbackLetsThatPassFinish) {
  CallLog log;
  Manager().CreateTween(1, nullptr).OnUpdate([&](float) { Manager().PauseAll(); });
  TweenCore killed = Manager().CreateTween(1, nullptr);
  Manager().CreateTween(1, nullptr).OnUpdate(log.Update("after "));
  Manager().Kill(killed);
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"after u0.25"}));
  // That pass still cleaned up: the killed slot is free again.
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, killed.Index);
  // The pause holds from here on: this pass calls nothing and the log keeps its single line.
  FramePass(0.25f);
  EXPECT_EQ(log.lines.size(), 1u);
}

// The kill marks the record at once, but its slot stays taken: the tween made during the pause
// gets slot 1, and slot 0 comes back only with the first pass after the resume.
TEST_F(TweenManagerTest, KillDuringThePauseStopsAtOnceAndReleasesAfterTheResume) {
  CallLog log;
  TweenCore h = Manager().CreateTween(1, nullptr).OnUpdate(log.Update());
  Manager().PauseAll();
  Manager().Kill(h);
  Manager().LateCleanUp();  // no clean-up while paused
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, 1);
  Manager().ResumeAll();
  FramePass(0.25f);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, h.Index);
}

// A kill made after the pass need not wait for the next one; LateCleanUp empties the removal queue
// without stepping anything.
TEST_F(TweenManagerTest, LateCleanUpReleasesWhatWasKilledAfterThePass) {
  TweenCore h = Manager().CreateTween(1, nullptr);
  FramePass(0.25f);
  Manager().Kill(h);
  Manager().LateCleanUp();
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, h.Index);
}

// A handle counts only while its Index lies within the storage and its ID matches the record
// there. Every other handle is ignored by the builder calls and by Kill.
TEST_F(TweenManagerTest, StaleAndDefaultHandlesDoNothing) {
  CallLog log;
  TweenCore finished = Manager().CreateTween(0.25f, nullptr);
  FramePass(0.25f);
  TweenCore reused = Manager().CreateTween(1, nullptr);  // same slot, new id
  ASSERT_EQ(reused.Index, finished.Index);
  // Had any of these reached the new tween in the slot, the final log would show a "stale" line,
  // or nothing at all because of the delay of 5.
  finished.OnComplete(log.Complete("stale ")).OnUpdate(log.Update("stale ")).Delay(5);
  Manager().Kill(finished);
  Manager().Kill(TweenCore{});
  TweenCore{}.OnUpdate(log.Update("default "));
  TweenCore far;
  far.ID = 1;
  far.Index = 1000;  // beyond the storage
  far.OnUpdate(log.Update("far "));
  Manager().Kill(far);
  reused.OnUpdate(log.Update());
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"u0.25"}));
}

// The answer comes from values copied into the handle at creation, so it tells only whether the
// tween had nothing to run. It stays false for a tween that has since run out.
TEST_F(TweenManagerTest, IsFinishedReadsTheCreationSnapshot) {
  TweenCore running = Manager().CreateTween(0.3f, nullptr);
  FramePass(0.5f);
  EXPECT_FALSE(running.IsFinished());
  EXPECT_TRUE(Manager().CreateTween(0, nullptr).IsFinished());
  EXPECT_TRUE(Manager().CreateTween(-1, nullptr).IsFinished());
}

// At a quarter of the way Linear gives 0.25 and EaseInQuad 0.0625. The third tween must show 0.25:
// an unknown value replaces the earlier curve with Linear instead of leaving it in place.
TEST_F(TweenManagerTest, EveryRecordStartsLinearAndAnUnknownEaseFallsBackToLinear) {
  CallLog log;
  std::vector<std::string> warnings;
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Warning) warnings.push_back(text);
  });
  Manager().CreateTween(4, log.Progress());
  Manager().CreateTween(4, log.Progress()).Ease(KIT::Ease::EaseInQuad);
  Manager().CreateTween(4, log.Progress()).Ease(KIT::Ease::EaseInQuad).Ease(static_cast<KIT::Ease>(40));
  // The sink refers to a local vector, so it is dropped before the ASSERT, which leaves the test
  // when it fails.
  engine::Log::SetSink(nullptr);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("unknown ease 40, using Linear"), std::string::npos) << warnings[0];
  FramePass(1);
  EXPECT_EQ(log.lines, (Lines{"p0.25", "p0.0625", "p0.25"}));
}

// The exception passes through to the caller of the pass, and tweens later in the order are not
// stepped. The manager must still accept the next pass.
TEST_F(TweenManagerTest, AFailingCallbackEndsThePassAndTheNextPassGoesOn) {
  CallLog log;
  bool fail = true;
  Manager().CreateTween(0.25f, nullptr).OnUpdate([&](float) {
    if (fail) throw std::runtime_error("boom");
  });
  Manager().CreateTween(1, nullptr).OnUpdate(log.Update());
  EXPECT_THROW(FramePass(0.25f), std::runtime_error);
  EXPECT_TRUE(log.lines.empty());
  fail = false;
  // The second tween reports 0.25 because the broken pass gave it no time; that delta is lost to
  // it, not made up for.
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"u0.25"}));
  // The record that failed reached its end and was released by that pass.
  EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, 0);
}

// The reset replaces the manager's whole state: ids restart at 1 and slots at 0, which is what
// lets the other tests name exact numbers.
TEST_F(TweenManagerTest, ANewRunStartsAnEmptyManager) {
  Manager().CreateTween(1, nullptr);
  Manager().CreateTween(1, nullptr);
  engine::Runtime::Reset();
  TweenCore first = Manager().CreateTween(1, nullptr);
  EXPECT_EQ(first.ID, 1);
  EXPECT_EQ(first.Index, 0);
}

// The frame loop drives the passes: the physics-step pass by the step
// length in each physics step, the frame pass by the scaled frame time.
TEST_F(TweenManagerTest, FrameLoopRunsThePassesWithTheGameClock) {
  CallLog log;
  Manager().CreateTween(10, nullptr, PlayerLoop::PhysicsStep).OnUpdate(log.Update("phys "));
  Manager().CreateTween(10, nullptr).OnUpdate(log.Update("frame "));
  auto& runtime = engine::Runtime::Current();
  // 0.05 s holds two whole physics steps and leaves 0.01 s over. Both physics passes come before
  // the frame pass of the same frame.
  runtime.Step(0.05f);  // two physics steps of 0.02 s
  EXPECT_EQ(log.lines, (Lines{"phys u0.02", "phys u0.04", "frame u0.05"}));

  log.Clear();
  // With the clock stopped, update listeners are still called each frame, with an elapsed time
  // that stays at 0.05.
  engine::Time::SetTimeScale(0);
  runtime.Step(0.05f);
  runtime.Step(0.05f);
  // No physics step; the frame pass still steps, by 0.
  EXPECT_EQ(log.lines, (Lines{"frame u0.05", "frame u0.05"}));
}

// A frame cleans up a second time after its frame pass, so a tween killed by later code in the
// frame does not hold its slot until the next one.
TEST_F(TweenManagerTest, FrameLoopCleansUpAfterTheLateUpdates) {
  TweenCore h = Manager().CreateTween(10, nullptr);
  // Killed by someone after the frame pass of the frame (a routine here).
  engine::Runtime::Current().AddFrameHook(engine::FramePhase::Routines, [h] { Manager().Kill(h); });
  // The render phase comes after that clean-up, so a tween created here already gets the freed
  // slot.
  engine::Runtime::Current().AddFrameHook(engine::FramePhase::Render, [h] {
    EXPECT_EQ(Manager().CreateTween(1, nullptr).Index, h.Index);
  });
  engine::Runtime::Current().Step(0.05f);
}

}  // namespace
}  // namespace tween_test
