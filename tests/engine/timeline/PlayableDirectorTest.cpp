// The director: a play makes one behaviour per clip and evaluates at once,
// the clock runs on scaled frame time, a clip stepped over still gets its
// end, pause holds, stop ends the play and rewinds, and the wrap modes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/PlayableAsset.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// A clip that writes what it is told into a shared log, tagged by its name:
// "a+" made, "a@0.25/1:Target" processed at 0.25 s of 1 s bound to Target,
// "a-" destroyed.
class Recorder : public PlayableBehaviour {
 public:
  Recorder(std::string tag, Lines* log) : tag_(std::move(tag)), log_(log) {}
  void OnPlayableCreate(const Playable&) override { log_->push_back(tag_ + "+"); }
  void OnPlayableDestroy(const Playable&) override { log_->push_back(tag_ + "-"); }
  void ProcessFrame(const Playable& playable, Object* playerData) override {
    char text[64];
    // %g drops trailing zeros and rounds to six digits, so 0.8 - 0.75 prints as 0.05 despite the
    // rounding error of the subtraction.
    std::snprintf(text, sizeof text, "@%g/%g:", playable.GetTime(), playable.GetDuration());
    // The cast of a null pointer gives null, so a track without a binding and one whose object is
    // gone both read "none".
    auto* bound = dynamic_cast<GameObject*>(playerData);
    log_->push_back(tag_ + text + (bound ? bound->name() : "none"));
  }

 private:
  std::string tag_;
  Lines* log_;
};

class RecorderAsset : public PlayableAsset {
 public:
  RecorderAsset(std::string tag, Lines* log) : tag_(std::move(tag)), log_(log) {}
  // Each call makes a new Recorder on the same log, which is how the tests can count how often a
  // play creates its behaviours.
  std::shared_ptr<PlayableBehaviour> CreatePlayable(GameObject&) const override {
    return std::make_shared<Recorder>(tag_, log_);
  }

 private:
  std::string tag_;
  Lines* log_;
};

class Director : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    target = GameObject::Create("Target");
    director = GameObject::Create("Director")->AddComponent<PlayableDirector>();
    // Set before the first frame, so that the director waits for the test's own Play() or
    // Evaluate().
    director->playOnStart = false;
  }

  // One track bound to Target with clips a [0, 0.5] and b [0.75, 1].
  void TwoClips() {
    auto timeline = std::make_shared<TimelineAsset>();
    auto& track = timeline->CreateTrack<TrackAsset>();
    track.AddClip(std::make_shared<RecorderAsset>("a", &log), 0, 0.5);
    // The last argument is the clip's end, not its length: 0.75 to 1 makes b 0.25 s long, the
    // duration seen in its log lines.
    track.AddClip(std::make_shared<RecorderAsset>("b", &log), 0.75, 1);
    director->SetPlayableAsset(timeline);
    // The binding is keyed by the track, so it has to name the track of the timeline just built.
    director->SetGenericBinding(track, target);
  }

  // Quarter seconds add up without rounding in binary, so the clock lands exactly on clip borders
  // such as 0.5 and 0.75.
  void Frame(float dt = 0.25f) { Runtime::Current().Step(dt); }

  // Empties the log as it returns it, so each expectation sees just the lines written since the
  // last Take().
  Lines Take() { return std::exchange(log, {}); }

  Lines log;
  GameObject* target = nullptr;
  PlayableDirector* director = nullptr;
};

TEST_F(Director, PlayMakesTheClipsAndEvaluatesEachFrameOnGameTime) {
  TwoClips();
  director->Play();
  // Both behaviours are made up front, but b is not processed before the clock reaches 0.75.
  EXPECT_EQ(Take(), (Lines{"a+", "b+", "a@0/0.5:Target"}));
  EXPECT_EQ(director->state(), PlayState::Playing);

  Frame();
  EXPECT_EQ(Take(), (Lines{"a@0.25/0.5:Target"}));
  Frame();
  EXPECT_EQ(Take(), (Lines{"a@0.5/0.5:Target"}));
  // 0.5 to 0.75: clip a is left behind, b is reached at its start.
  Frame();
  EXPECT_EQ(Take(), (Lines{"a@0.5/0.5:Target", "b@0/0.25:Target"}));

  Time::SetTimeScale(0);
  Frame();
  EXPECT_DOUBLE_EQ(director->time(), 0.75);
}

TEST_F(Director, AClipSteppedOverInOneFrameStillGetsItsEnd) {
  auto timeline = std::make_shared<TimelineAsset>();
  auto& track = timeline->CreateTrack<TrackAsset>();
  track.AddClip(std::make_shared<RecorderAsset>("short", &log), 0.05, 0.1);
  track.AddClip(std::make_shared<RecorderAsset>("long", &log), 0, 2);
  director->SetPlayableAsset(timeline);
  director->SetGenericBinding(track, target);
  director->Play();
  Take();
  // The clock goes from 0 to 0.25, past the whole of "short" (0.05 to 0.1). It is processed once,
  // at its own end: 0.1 - 0.05 = 0.05.
  Frame();
  EXPECT_EQ(Take(), (Lines{"short@0.05/0.05:Target", "long@0.25/2:Target"}));
}

TEST_F(Director, PauseHoldsTheClockAndStopEndsThePlayAndRewinds) {
  TwoClips();
  director->Play();
  Frame();
  director->Pause();
  Take();
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_DOUBLE_EQ(director->time(), 0.25);
  EXPECT_EQ(director->state(), PlayState::Paused);

  // Going on from a pause makes nothing again.
  director->Play();
  Frame();
  EXPECT_EQ(Take(), (Lines{"a@0.5/0.5:Target"}));

  director->Stop();
  // b is destroyed too although the clock never got to it, since a play ends the behaviours it
  // made and not just those it showed.
  EXPECT_EQ(Take(), (Lines{"a-", "b-"}));
  EXPECT_DOUBLE_EQ(director->time(), 0);
  // A stopped director also reports Paused; what differs from a pause is the rewound time and the
  // destroyed behaviours.
  EXPECT_EQ(director->state(), PlayState::Paused);
  Frame();
  EXPECT_TRUE(Take().empty());

  // A new play makes fresh behaviours.
  director->Play();
  EXPECT_EQ(Take(), (Lines{"a+", "b+", "a@0/0.5:Target"}));
}

TEST_F(Director, SetTimeAndEvaluateShowTheClipsAtAnyMoment) {
  TwoClips();
  director->SetTime(0.8);
  director->Evaluate();
  // Evaluating without a play creates the behaviours as well. The jump to 0.8 is not a step over
  // a, so a gets no end line.
  EXPECT_EQ(Take(), (Lines{"a+", "b+", "b@0.05/0.25:Target"}));
  EXPECT_EQ(director->state(), PlayState::Paused);
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Director, TheWrapModeDecidesWhatHappensAtTheEnd) {
  struct Case {
    DirectorWrapMode mode;
    Lines lastFrame;  // from 0.875 to 1.125 on a timeline of 1 s
    PlayState state;
    double time;
  };
  // The step from 0.875 overshoots the end by 0.125. None finishes b, destroys both behaviours and
  // rewinds; Hold keeps the clock at 1 and goes on playing; Loop finishes b and carries the
  // overshoot into the next round, so a is shown at 0.125.
  const Case cases[] = {
      {DirectorWrapMode::None, {"b@0.25/0.25:Target", "a-", "b-"}, PlayState::Paused, 0},
      {DirectorWrapMode::Hold, {"b@0.25/0.25:Target"}, PlayState::Playing, 1},
      {DirectorWrapMode::Loop, {"b@0.25/0.25:Target", "a@0.125/0.5:Target"}, PlayState::Playing, 0.125},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Hold and Loop leave the director playing, so the previous case is ended before a new
    // timeline is set. The lines this writes are dropped by the Take() below.
    director->Stop();
    director->SetPlayableAsset(nullptr);
    TwoClips();
    director->extrapolationMode = c.mode;
    director->SetTime(0.875);
    director->Play();
    Take();
    Frame();
    EXPECT_EQ(Take(), c.lastFrame);
    EXPECT_EQ(director->state(), c.state);
    EXPECT_DOUBLE_EQ(director->time(), c.time);
  }
}

TEST_F(Director, ABindingToAGoneObjectPassesNull) {
  TwoClips();
  director->Play();
  Take();
  GameObject::Destroy(target);
  Frame();  // gone at the end of this frame
  Take();
  Frame();
  // The play outlives its bound object: a is still processed, now with null as its player data.
  EXPECT_EQ(Take(), (Lines{"a@0.5/0.5:none"}));
}

TEST_F(Director, PlaysOnItsFirstFrameWhenAskedAndEndsItsPlayWhenDestroyed) {
  auto* object = GameObject::Create("Authored");
  auto* authored = object->AddComponent<PlayableDirector>();
  auto timeline = std::make_shared<TimelineAsset>();
  timeline->CreateTrack<TrackAsset>().AddClip(std::make_shared<RecorderAsset>("c", &log), 0, 1);
  authored->SetPlayableAsset(timeline);
  EXPECT_TRUE(log.empty());
  Frame();
  // The first frame starts the play, which evaluates at 0, and then moves the clock by its own
  // 0.25 s, so two evaluations fall into one frame.
  EXPECT_EQ(Take(), (Lines{"c+", "c@0/1:none", "c@0.25/1:none"}));
  GameObject::Destroy(object);
  Frame();
  // Destruction waits for the end of the frame, so c is processed at 0.5 once more before its
  // behaviour is destroyed.
  EXPECT_EQ(Take(), (Lines{"c@0.5/1:none", "c-"}));
}

TEST_F(Director, ATrackLeavesOutTheClipsItDoesNotTake) {
  struct Picky : TrackAsset {
    bool AcceptsClip(const PlayableAsset& asset) const override { return false; }
  };
  auto timeline = std::make_shared<TimelineAsset>();
  auto& track = timeline->CreateTrack<Picky>();
  // A refused clip comes back as null, is not stored in the track and leaves a message in the log.
  // A null asset is refused the same way.
  EXPECT_EQ(track.AddClip(std::make_shared<RecorderAsset>("x", &log), 0, 1), nullptr);
  EXPECT_EQ(track.AddClip(nullptr, 0, 1), nullptr);
  EXPECT_TRUE(track.clips().empty());
  EXPECT_TRUE(Logged("left out"));
}

}  // namespace
