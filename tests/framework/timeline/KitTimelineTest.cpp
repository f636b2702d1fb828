// The light player: the clock forwards, backwards and in loops, clips that a
// step meets or passes over, the one-shot clips, and the start values taken
// from the target.
#include <gtest/gtest.h>

#include <vector>

#include "TimelineFixture.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "framework/timeline/GraphicClips.h"
#include "framework/timeline/SwitchClips.h"
#include "framework/timeline/TransformClips.h"

using namespace KIT::Timeline;
using timeline_test::Recorder;
using Floats = std::vector<float>;

namespace {

class KitTimelinePlay : public timeline_test::TimelineTest {
 protected:
  // Call it before Play, or the first OnPlaying report is missed. The callbacks hold this and
  // write into the two lists, which then show the order of the reports.
  void Listen() {
    player->OnPlaying.Add([this](bool on) { playing.push_back(on); });
    player->OnUpdate.Add([this](float t) { times.push_back(t); });
  }
  std::vector<bool> playing;
  Floats times;
};

TEST_F(KitTimelinePlay, AForwardPlayWritesEachStepAndEndsAtZero) {
  Listen();
  player->duration = 2;
  auto clip = AddClip(std::make_shared<Recorder>(), 0, 2);
  player->Play();
  for (int i = 0; i < 3; ++i) player->Execute(0.75f);

  // The clip runs from 0 to 10 over 2 s, so 0.75 s gives 3.75 and 1.5 s gives 7.5. The third step
  // reaches 2.25 s, past the end, and the clip is held at 10.
  EXPECT_EQ(clip->values, (Floats{3.75f, 7.5f, 10}));
  // The last step is reported unclamped before the clock goes back to 0.
  EXPECT_EQ(times, (Floats{0.75f, 1.5f, 2.25f}));
  EXPECT_EQ(playing, (std::vector<bool>{true, false}));
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_EQ(player->CurrentTime(), 0);
  EXPECT_EQ(clip->starts, 1);
  EXPECT_EQ(clip->stops, 1);
}

TEST_F(KitTimelinePlay, ReversePlaysRetraceOrMirrorTheClip) {
  struct Case {
    bool fullReverse;
    KIT::Ease ease;
    Floats values;  // steps of 0.5 s down from 2 s
  };
  // At 1.5 s, progress 0.75, the retraced in-quad gives 0.75 x 0.75 x 10 = 5.625. As an animation
  // of its own the same moment is a quarter of the way, so it has covered 0.0625 of the way from
  // 10 to 0 and stands at 9.375.
  const Case cases[] = {
      {false, KIT::Ease::Linear, {7.5f, 5, 2.5f, 0}},
      // Retraced: the value at each progress is the forward one.
      {false, KIT::Ease::EaseInQuad, {5.625f, 2.5f, 0.625f, 0}},
      // Played as an animation of its own, from the end back to the start,
      // fast at first as the in-quad is forwards.
      {true, KIT::Ease::EaseInQuad, {9.375f, 7.5f, 4.375f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fullReverse << " " << static_cast<int>(c.ease));
    // The player is shared by the cases, so the clip of the case before has to go first.
    player->clips.clear();
    player->duration = 2;
    auto clip = AddClip(std::make_shared<Recorder>(c.ease), 0, 2);
    player->PlayReverse(c.fullReverse);
    // A reverse play puts the clock at the duration at once, before the first step.
    EXPECT_EQ(player->CurrentTime(), 2);
    for (int i = 0; i < 4; ++i) player->Execute(0.5f);
    // Ends the test on a wrong count, because the loop below indexes the recorded values by the
    // expected ones.
    ASSERT_EQ(clip->values.size(), c.values.size());
    for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_NEAR(clip->values[i], c.values[i], 1e-5f) << i;
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->CurrentTime(), 0);
  }
}

TEST_F(KitTimelinePlay, LoopsGoRoundWithoutStartingTheClipsAgain) {
  Listen();
  player->duration = 1;
  player->loop = true;
  auto clip = AddClip(std::make_shared<Recorder>(), 0, 1);

  player->Play();
  for (int i = 0; i < 4; ++i) player->Execute(0.4f);
  // The steps reach 0.4, 0.8 and 1.2. The third is past the end, so the clip shows 10 and the
  // clock goes back to 0. The extra 0.2 is dropped, which is why the fourth step gives 4 and not
  // 6.
  EXPECT_EQ(clip->values, (Floats{4, 8, 10, 4}));
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(clip->starts, 1);

  // Backwards the clock goes round from the end, not from 0.
  clip->values.clear();
  times.clear();
  player->PlayReverse(false);
  for (int i = 0; i < 3; ++i) player->Execute(0.4f);
  // The clock ran 0.6, 0.2 and then below 0: the clip showed its start value and the clock was put
  // back to 1. The next step therefore reports 0.6 again.
  EXPECT_EQ(player->CurrentTime(), 1);
  player->Execute(0.4f);
  EXPECT_NEAR(times.back(), 0.6f, 1e-6f);
  ASSERT_EQ(clip->values.size(), 4u);
  EXPECT_NEAR(clip->values[0], 6, 1e-5f);
  EXPECT_NEAR(clip->values[2], 0, 1e-5f);
  EXPECT_NEAR(clip->values[3], 6, 1e-5f);
  // One report from Play and one from PlayReverse. Neither going round nor turning a running
  // player backwards reports a stop.
  EXPECT_EQ(playing, (std::vector<bool>{true, true}));
}

TEST_F(KitTimelinePlay, AZeroLengthFrameShowsEveryClipAtTheCurrentTime) {
  player->duration = 3;
  auto done = AddClip(std::make_shared<Recorder>(), 0, 1);
  auto now = AddClip(std::make_shared<Recorder>(), 1, 2);
  auto ahead = AddClip(std::make_shared<Recorder>(), 2, 3);
  player->Play();
  player->SetCurrentTime(1.5f);
  // A step of 0 leaves the clock at 1.5 but still writes the clips: the one that is over shows its
  // end, the one under the clock its middle, and the one to come its start.
  player->Execute(0);
  EXPECT_EQ(done->values, (Floats{10}));
  EXPECT_EQ(now->values, (Floats{5}));
  EXPECT_EQ(ahead->values, (Floats{0}));
}

TEST_F(KitTimelinePlay, ClipsOfNoLengthAreCompleteFromTheirTimeOn) {
  struct Case {
    float previous, current;
    Floats values;
  };
  // The clip sits at 1 with no length. A step that lands on 1, crosses it or stands on it writes
  // the end value, 10. A step that stays wholly before or wholly after it writes nothing.
  const Case cases[] = {
      {0.5f, 1, {10}},    {0.75f, 1.5f, {10}}, {1, 1, {10}},
      {1.5f, 0.5f, {0}},  // passed over backwards: back at its start
      {0, 0.5f, {}},      {1.5f, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.current);
    auto recorder = std::make_shared<Recorder>();
    ClipData clip;
    clip.start = clip.end = 1;
    clip.behaviour = recorder;
    // The clip is driven here without a player, so the test makes the Startup call itself before
    // the first Update.
    clip.Startup(false);
    clip.Update(c.previous, c.current);
    EXPECT_EQ(recorder->values, c.values);
  }
}

class OneShotClips : public timeline_test::TimelineTest {
 protected:
  void SetUp() override {
    TimelineTest::SetUp();
    panel = engine::GameObject::Create("Panel");
    // A clip's target is a component, so the panel gets one for the clips to point at.
    panelMarker = panel->AddComponent<General>();
  }
  engine::GameObject* panel = nullptr;
  General* panelMarker = nullptr;
};

TEST_F(OneShotClips, AnEventFiresOncePerPlayEvenAcrossLoops) {
  int fired = 0;
  player->duration = 1;
  player->loop = true;
  auto event = AddClip(std::make_shared<KIT::Timeline::Event>(), 0.5f, 1);
  event->clipEvent.Add([&] { ++fired; });

  player->Play();
  for (int i = 0; i < 3; ++i) player->Execute(0.25f);
  EXPECT_EQ(fired, 1);
  // These steps pass the end of the loop and enter the 0.5 to 1 window a second time. The event
  // stays spent, since going round is not a new play. The Play below arms it again.
  for (int i = 0; i < 4; ++i) player->Execute(0.25f);  // round two
  EXPECT_EQ(fired, 1);
  player->Play();
  player->Execute(0.75f);
  EXPECT_EQ(fired, 2);
}

TEST_F(OneShotClips, AnActiveClipSwitchesItsObjectOncePerPlay) {
  player->duration = 2;
  auto active = std::make_shared<Active>();
  active->active = false;
  AddClip(active, 0.5f, 1.5f, panelMarker);

  player->Play();
  player->Execute(0.25f);
  EXPECT_TRUE(panel->activeSelf());
  // Brings the clock to 0.75, inside the window from 0.5 to 1.5; the step before stopped at 0.25,
  // ahead of it.
  player->Execute(0.5f);
  EXPECT_FALSE(panel->activeSelf());
  // Switched back by someone else while still inside the window: left so.
  panel->SetActive(true);
  player->Execute(0.25f);
  EXPECT_TRUE(panel->activeSelf());

  player->Stop();
  // Moves the clock into the window by hand after a Stop. The switch was already used up in this
  // play, so the panel stays on. Only the Play that follows lets it switch again.
  player->UpdateCurrentTime(1.25f);
  EXPECT_TRUE(panel->activeSelf());

  player->Play();
  player->Execute(0.75f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(OneShotClips, AnEventNeedsNoTarget) {
  int fired = 0;
  player->duration = 1;
  auto event = AddClip(std::make_shared<KIT::Timeline::Event>(), 0, 1);
  event->clipEvent.Add([&] { ++fired; });
  player->Play();
  player->Execute(0.5f);
  EXPECT_EQ(fired, 1);
}

TEST_F(OneShotClips, PropertyClipsWithoutATargetWriteNothing) {
  player->duration = 1;
  auto move = std::make_shared<LocalPosition>();
  move->localPosition.end = {10, 0, 0};
  AddClip(move, 0, 1);
  player->Play();
  player->Execute(0.5f);
  // The step above lay inside the clip and had to get by without a target. Unlike the event clip,
  // which fires without one, this clip has nothing to write to.
  EXPECT_EQ(move->Component(), nullptr);
}

class StartValues : public timeline_test::TimelineTest {};

TEST_F(StartValues, ATransformClipTakesTheCurrentValueOnlyOnItsFirstPlay) {
  auto* box = engine::GameObject::Create("Box");
  auto* marker = box->AddComponent<General>();
  box->transform().SetLocalPosition({4, 0, 0});
  player->duration = 1;
  auto move = std::make_shared<LocalPosition>();
  move->localPosition.useCurrent = true;
  move->localPosition.start = {0, 0, 0};
  move->localPosition.end = {10, 0, 0};
  move->localPosition.ease = KIT::Ease::Linear;
  AddClip(move, 0, 1, marker);

  auto firstStep = [&] {
    player->Play();
    player->Execute(0.5f);
    return box->transform().localPosition().x;
  };
  // Half of the way from the 4 it found to 10 is 7.
  EXPECT_FLOAT_EQ(firstStep(), 7);  // from 4
  // Put back to 4 on purpose: a clip that took the current value again would give 7 once more, so
  // 5 shows that the authored start of 0 was used.
  box->transform().SetLocalPosition({4, 0, 0});
  EXPECT_FLOAT_EQ(firstStep(), 5);  // from the authored 0
  // Reset makes the next play count as a first one, so the clip takes the 6 set below and is
  // halfway to 10 at 8.
  player->Reset();
  box->transform().SetLocalPosition({6, 0, 0});
  EXPECT_FLOAT_EQ(firstStep(), 8);  // from 6 again
}

TEST_F(StartValues, AFillClipKeepsTheAmountItFoundAtItsFirstPlay) {
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<engine::Image>();
  bar->SetFillAmount(0.2f);
  player->duration = 1;
  auto fill = std::make_shared<Amount>();
  fill->fillAmount.useCurrent = true;
  fill->fillAmount.end = 1;
  fill->fillAmount.ease = KIT::Ease::Linear;
  AddClip(fill, 0, 1, bar);

  auto firstStep = [&] {
    player->Play();
    player->Execute(0.5f);
    return bar->fillAmount();
  };
  // The fill clip differs from the position clip on its second play: it goes on from the captured
  // 0.2, giving 0.2 + 0.8 / 2 = 0.6. Had it read the 0.8 set below, it would give 0.9, as it does
  // after Reset.
  EXPECT_FLOAT_EQ(firstStep(), 0.6f);  // from 0.2
  bar->SetFillAmount(0.8f);
  EXPECT_FLOAT_EQ(firstStep(), 0.6f);  // still from 0.2
  player->Reset();
  bar->SetFillAmount(0.8f);
  EXPECT_FLOAT_EQ(firstStep(), 0.9f);
}

TEST_F(StartValues, TheClockStandsStillWhileTheObjectIsDisabledAndPlaysOnWhenEnabled) {
  player->duration = 1;
  player->playOnEnable = true;
  auto clip = AddClip(std::make_shared<Recorder>(), 0, 1);
  // The object has to go off and on, since playOnEnable was set when it was already active.
  player->gameObject().SetActive(false);
  player->gameObject().SetActive(true);  // plays
  EXPECT_TRUE(player->IsPlaying());
  engine::Runtime::Current().Step(0.25f);
  player->gameObject().SetActive(false);
  engine::Runtime::Current().Step(0.25f);
  player->gameObject().SetActive(true);  // still playing: not restarted
  engine::Runtime::Current().Step(0.25f);
  // Three frames ran but just two values were written: the frame spent disabled moved nothing. The
  // second is 5, at 0.5 s; a restart on enabling would have given 2.5 again.
  EXPECT_EQ(clip->values, (Floats{2.5f, 5}));
  EXPECT_EQ(clip->starts, 1);
}

}  // namespace
