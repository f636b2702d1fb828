/*
 * Plays clips on an AnimationState and checks what it raises, how far its tracks move and how it
 * poses a skeleton. Update moves the tracks and raises events and completions on the way; Apply
 * then writes the resulting pose to a skeleton, so a test that reads bones has to call both, in
 * that order. Recorder turns what is raised into a log of strings, and Expected computes the same
 * log from the clip alone, which lets steps of many sizes be held to one rule. Later tests cover
 * mixing, track priority and refused input.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSkeleton.h"

namespace {

using engine::AnimationState;
using engine::Skeleton;
using engine::SkeletonEvent;
using engine::TrackEntry;
using skeleton_test::LogCapture;
using skeleton_test::TestData;

// Records what a state raises, in order: "Hit@0.2" for events, "Complete".
struct Recorder {
  // The listeners capture this, so a Recorder must stay where it was built for as long as the
  // state can still raise something.
  explicit Recorder(AnimationState& state) {
    state.Event.Add([this](TrackEntry&, const SkeletonEvent& e) { log.push_back(Name(e)); });
    state.Complete.Add([this](TrackEntry&) { log.push_back("Complete"); });
  }
  static std::string Name(const SkeletonEvent& e) {
    char buf[64];
    // %g drops trailing zeros, which is why the expected strings read "End@1" and "Start@0".
    std::snprintf(buf, sizeof buf, "%s@%g", e.name.c_str(), e.time);
    return buf;
  }
  std::vector<std::string> log;
};

// What must have been raised by the time the track reached `trackTime`: each
// clip event of every loop begun, then the loop's completion, in time order.
std::vector<std::string> Expected(const engine::Animation& clip, bool loop, double trackTime) {
  std::vector<std::string> out;
  // At track time 2.5 of a looping 1 s clip, floor(2.5) + 1 = 3 loops have begun. At exactly 1.0
  // the count is already 2, so the next loop's event at 0 is due together with the first loop's
  // end.
  const int loops = loop ? static_cast<int>(std::floor(trackTime / clip.duration)) + 1 : 1;
  for (int k = 0; k < loops; ++k) {
    const double start = loop ? k * double(clip.duration) : 0;
    for (const auto& e : clip.events) {
      if (start + e.time <= trackTime) out.push_back(Recorder::Name(e));
    }
    if (start + clip.duration <= trackTime) out.push_back("Complete");
  }
  return out;
}

class AnimationStateTest : public ::testing::Test {
 protected:
  // Declared first because the skeleton and the state below are initialised from it, and members
  // are built in order of declaration.
  std::shared_ptr<const engine::SkeletonData> data = TestData();
  Skeleton skeleton{data};
  AnimationState state{data};
};

// "Atk" lasts 1 s with events at 0, 0.2, 0.3 (0.1 apart), 0.9 and 1.0.
class EventCrossingTest : public AnimationStateTest,
                          public ::testing::WithParamInterface<std::tuple<float, bool>> {};

TEST_P(EventCrossingTest, EachEventAndCompletionIsRaisedOncePerCrossing) {
  const auto [step, loop] = GetParam();
  Recorder recorder(state);
  auto entry = state.SetAnimation(1, "Atk", loop);
  ASSERT_TRUE(entry);
  for (float t = 0; t < 4.05f; t += step) {
    state.Update(step);
    state.Apply(skeleton);
    // The whole log is compared after each step, so an event that comes twice, late or out of
    // order shows at the step where it happens.
    EXPECT_EQ(recorder.log, Expected(entry->GetAnimation(), loop, entry->TrackTime()))
        << "step " << step << " at track time " << entry->TrackTime();
    // One wrong entry would stay in the log and fail each later step too.
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, EventCrossingTest,
                         ::testing::Combine(::testing::Values(1.0f / 60, 0.05f, 0.1f, 0.15f, 0.25f, 0.5f, 0.7f,
                                                              1.0f, 1.3f, 2.5f),
                                            ::testing::Bool()));

TEST_F(AnimationStateTest, AStepOverALoopBoundaryRaisesTheLoopsEventsThenItsCompletionThenTheNextLoops) {
  Recorder recorder(state);
  auto entry = state.SetAnimation(0, "Atk", true);
  state.Update(0.85f);
  // Drops Start and both Hits, leaving just what the boundary step raises.
  recorder.log.clear();
  state.Update(0.4f);  // 0.85 -> 1.25
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Step@0.9", "End@1", "Complete", "Start@0", "Hit@0.2"}));
}

TEST_F(AnimationStateTest, TheFirstUpdateIncludesTheStartEvenWithAZeroStep) {
  Recorder recorder(state);
  state.SetAnimation(0, "Atk", false);
  state.Update(0);
  state.Update(0);
  EXPECT_EQ(recorder.log, std::vector<std::string>{"Start@0"});
}

TEST_F(AnimationStateTest, ANonLoopingClipCompletesOnceAndRaisesNothingAfter) {
  Recorder recorder(state);
  state.SetAnimation(0, "Atk", false);
  state.Update(1.5f);
  const auto first = recorder.log;
  // The track is already past its end here, so neither the events nor the completion may come
  // round again.
  for (int i = 0; i < 10; ++i) state.Update(0.5f);
  EXPECT_EQ(recorder.log, first);
  EXPECT_EQ(std::count(first.begin(), first.end(), "Complete"), 1);
}

TEST_F(AnimationStateTest, EntryListenersHearTheirEntryBeforeTheStateListeners) {
  std::vector<std::string> order;
  state.Event.Add([&](TrackEntry&, const SkeletonEvent&) { order.push_back("state event"); });
  state.Complete.Add([&](TrackEntry&) { order.push_back("state complete"); });
  auto entry = state.SetAnimation(1, "AtkUp", false);
  entry->Event.Add([&](TrackEntry& e, const SkeletonEvent& ev) {
    EXPECT_EQ(&e, entry.get());
    EXPECT_EQ(ev.name, "Hit");
    EXPECT_FLOAT_EQ(ev.time, 0.25f);
    order.push_back("entry event");
  });
  entry->Complete.Add([&](TrackEntry&) { order.push_back("entry complete"); });
  state.Update(1);
  EXPECT_EQ(order, (std::vector<std::string>{"entry event", "state event", "entry complete", "state complete"}));
}

TEST_F(AnimationStateTest, AListenerThatReplacesTheClipStillHearsWhatTheStepPassed) {
  Recorder recorder(state);
  auto atk = state.SetAnimation(1, "Atk", false);
  std::shared_ptr<TrackEntry> next;
  atk->Event.Add([&](TrackEntry&, const SkeletonEvent& e) {
    // "Atk" raises Hit twice; the check on next lets just the first one replace the clip.
    if (e.name == "Hit" && !next) next = state.SetAnimation(1, "Raise", true);
  });
  // One step covers the whole clip. The swap happens in the middle of it, yet the old entry must
  // raise its remaining events and its completion, while the new entry stays at 0 until a later
  // update.
  state.Update(2);
  EXPECT_EQ(recorder.log, Expected(atk->GetAnimation(), false, 2));
  ASSERT_TRUE(next);
  EXPECT_EQ(state.GetCurrent(1), next);
  EXPECT_FLOAT_EQ(next->TrackTime(), 0);
  EXPECT_FLOAT_EQ(atk->TrackTime(), 2);  // the replaced entry stays readable
}

TEST_F(AnimationStateTest, TimeScaleSpeedsTheTrackUp) {
  Recorder recorder(state);
  auto entry = state.SetAnimation(1, "Atk", false);
  entry->SetTimeScale(2);
  state.Update(0.25f);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"Start@0", "Hit@0.2", "Hit@0.3"}));
  // A negative scale holds the track in place; it does not run it backwards.
  entry->SetTimeScale(-1);
  state.Update(1);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
}

TEST_F(AnimationStateTest, ANonLoopingClipHoldsItsLastPose) {
  auto entry = state.SetAnimation(1, "Raise", false);
  state.Update(5);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1);
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90);
  state.Update(3);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90);
  // The world transforms follow: Bullet sits 1 above the arm's origin (0.5, 1).
  auto bullet = skeleton.BoneWorldPosition("Bullet", engine::Affine{});
  ASSERT_TRUE(bullet);
  EXPECT_NEAR(bullet->x, 0.5f, 1e-5f);
  EXPECT_NEAR(bullet->y, 2.0f, 1e-5f);
}

TEST_F(AnimationStateTest, ALoopingClipWrapsItsPose) {
  auto entry = state.SetAnimation(1, "Raise", true);
  state.Update(2.5f);
  state.Apply(skeleton);
  // 2.5 s into a 1 s clip is 0.5 s into the third loop, halfway through the arm's turn from 0 to
  // 90.
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 45);
}

TEST_F(AnimationStateTest, AnUnknownClipIsLoggedAndGivesNoEntry) {
  LogCapture log;
  auto playing = state.SetAnimation(1, "Raise", true);
  EXPECT_EQ(state.SetAnimation(1, "Dance", true), nullptr);
  EXPECT_NE(log.errors.find("\"Dance\""), std::string::npos) << log.errors;
  // The refused call must leave the track's current entry playing.
  EXPECT_EQ(state.GetCurrent(1), playing);
  EXPECT_EQ(state.SetAnimation(-1, "Raise", true), nullptr);
}

// The new clip's weight is elapsed / mix, held at 1. For mix 1 and elapsed 0.25 the body is at 1 +
// (3 - 1) * 0.25 = 1.5 and the arm at 90 * (1 - 0.25) = 67.5. A mix of 0 switches at once, even
// with no time elapsed.
struct MixCase {
  float mix;
  float elapsed;
  float bodyX;     // MoveA puts the body at x 1, MoveB at x 3
  float armAngle;  // MoveA turns the arm 90, MoveB leaves it alone
};

class MixTest : public AnimationStateTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(MixTest, TheNewClipFadesInAndWhatOnlyTheOldOneKeyedReturnsToSetup) {
  const MixCase c = GetParam();
  state.SetAnimation(0, "MoveA", true);
  state.Update(0.1f);
  state.Apply(skeleton);
  // The duration is set on the new entry before the next update, so the fade runs by it from its
  // start.
  state.SetAnimation(0, "MoveB", true)->SetMixDuration(c.mix);
  state.Update(c.elapsed);
  state.Apply(skeleton);
  EXPECT_NEAR(skeleton.FindBone("body")->x, c.bodyX, 1e-5f);
  EXPECT_NEAR(skeleton.FindBone("arm")->rotation, c.armAngle, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Mixes, MixTest,
                         ::testing::Values(MixCase{0, 0, 3, 0}, MixCase{0, 0.1f, 3, 0}, MixCase{1, 0.25f, 1.5f, 67.5f},
                                           MixCase{1, 0.5f, 2, 45}, MixCase{1, 1.5f, 3, 0}));

TEST_F(AnimationStateTest, AHigherTrackOverridesALowerOneAndClearingItGivesTheLowerOneBack) {
  state.SetAnimation(0, "MoveA", true);
  state.SetAnimation(1, "MoveB", true);
  state.Update(0.1f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("body")->x, 3);
  // MoveB has no key for the arm, so the angle from track 0 shows through.
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 90);
  state.ClearTrack(1);
  state.Update(0.1f);
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("body")->x, 1);
  state.ClearTracks();
  // With no tracks left, Apply still has work to do: it puts the bones back in the setup pose.
  state.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.FindBone("body")->x, 0);
  EXPECT_FLOAT_EQ(skeleton.FindBone("arm")->rotation, 0);
}

TEST_F(AnimationStateTest, ASkeletonOfOtherDataIsNotPosed) {
  LogCapture log;
  // A second call to TestData() counts as other data, although it describes the same skeleton.
  // Apply must then log an error and leave the body at its setup x of 0.
  auto other = TestData();
  Skeleton stranger(other);
  state.SetAnimation(0, "MoveB", true);
  state.Update(0.1f);
  state.Apply(stranger);
  EXPECT_FLOAT_EQ(stranger.FindBone("body")->x, 0);
  EXPECT_FALSE(log.errors.empty());
}

}  // namespace
