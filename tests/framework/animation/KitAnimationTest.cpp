// The sequence player: a play one frame after enabling, every sequence
// written at every step with the clock held at the duration, windows that
// start late, sequences that overlap, and the interface rectangle moves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/KitAnimation.h"

using namespace KIT::Animation;
using Floats = std::vector<float>;

namespace {

// A move of the target's local x from `from` to `to`.
std::shared_ptr<Animation> MoveX(engine::Component* target, float starTime, float length, float from, float to,
                                 KIT::Ease easing = KIT::Ease::Linear) {
  // The transition holds what to write, the animation when and to which component. A null target
  // is allowed here. Both ends have y and z at 0, so a test should read only x.
  auto move = std::make_shared<Animation>();
  move->starTime = starTime;
  move->length = length;
  move->easing = easing;
  move->component = engine::Ref<engine::Component>(target);
  auto transition = std::make_shared<KIT::Animation::Transform>();
  transition->task = KIT::Animation::Transform::LocalPosition;
  transition->localPositionStart = {from, 0, 0};
  transition->localPositionEnd = {to, 0, 0};
  move->transition = transition;
  return move;
}

// Writes nothing; it serves to fill time in a player's duration.
std::shared_ptr<Wait> Pause(float length) {
  auto wait = std::make_shared<Wait>();
  wait->length = length;
  return wait;
}

// Every player in these tests moves the same box, so its local x shows what was written last. The
// two event logs record when playing turned on or off and the clock after each update.
class SequencePlayer : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    box = engine::GameObject::Create("Box");
    marker = box->AddComponent<engine::RectTransform>();
  }

  // A player made off the scene with these sequences, then placed in it.
  KitAnimation* Make(std::vector<std::shared_ptr<BaseSequence>> sequences, bool playOnEnable = false) {
    // The player is filled while detached because placing it in the scene enables it. Sequences,
    // playOnEnable and listeners set after Attach would come too late for a play that starts on
    // enabling.
    auto object = engine::GameObject::CreateDetached("Player");
    auto* player = object->AddComponent<KitAnimation>();
    player->sequences = std::move(sequences);
    player->playOnEnable = playOnEnable;
    player->OnPlaying.Add([this](bool on) { playing.push_back(on); });
    player->OnUpdate.Add([this](float t) { times.push_back(t); });
    engine::GameObject::Attach(std::move(object));
    return player;
  }

  float X() const { return box->transform().localPosition().x; }
  void Frame(float dt = 0.25f) { engine::Runtime::Current().Step(dt); }

  engine::GameObject* box = nullptr;
  engine::RectTransform* marker = nullptr;
  std::vector<bool> playing;
  Floats times;
};

// The first frame starts the play but writes nothing, so x keeps its -1. The next four frames of
// 0.25 s each add 2.5.
TEST_F(SequencePlayer, PlaysOneFrameAfterEnablingAndStopsAtTheDuration) {
  box->transform().SetLocalPosition({-1, 0, 0});
  auto* player = Make({MoveX(marker, 0, 1, 0, 10)}, /*playOnEnable=*/true);
  EXPECT_EQ(player->Duration(), 1);

  // Neither in the frame of the enabling nor in the next one.
  EXPECT_EQ(X(), -1);
  Frame();
  EXPECT_EQ(X(), -1);
  EXPECT_TRUE(player->IsPlaying());

  Floats xs;
  for (int i = 0; i < 4; ++i) {
    Frame();
    xs.push_back(X());
  }
  EXPECT_EQ(xs, (Floats{2.5f, 5, 7.5f, 10}));
  EXPECT_EQ(times, (Floats{0.25f, 0.5f, 0.75f, 1}));
  EXPECT_EQ(playing, (std::vector<bool>{true, false}));
  EXPECT_FALSE(player->IsPlaying());
  // The clock returns to 0 at the end, but this writes nothing: the box stays at 10, also in the
  // frame after.
  EXPECT_EQ(player->CurrentTime(), 0);
  Frame();
  EXPECT_EQ(X(), 10);
}

// Three steps of 0.3 reach 0.9, and the fourth would reach 1.2 but is held at 1. Without that the
// last update would report a time beyond the end. A direct Play advances in the very next frame,
// unlike a play on enabling, so four frames give four updates.
TEST_F(SequencePlayer, TheClockNeverPassesTheDuration) {
  auto* player = Make({MoveX(marker, 0, 1, 0, 10)});
  player->Play();
  for (int i = 0; i < 4; ++i) Frame(0.3f);
  ASSERT_EQ(times.size(), 4u);
  EXPECT_EQ(times.back(), 1);
  EXPECT_EQ(X(), 10);
}

// Even with nothing to play, listeners get a matching pair of on and off.
TEST_F(SequencePlayer, APlayerWithoutSequencesEndsAtItsFirstStep) {
  auto* player = Make({});
  player->Play();
  Frame();
  EXPECT_EQ(player->Duration(), 0);
  EXPECT_EQ(playing, (std::vector<bool>{true, false}));
}

// The window runs from 1 to 1.5. At 1.25 it is half done, and the quadratic ease gives 0.5 * 0.5 *
// 10 = 2.5. Outside the window the nearest end is written, also at 3, past the duration.
TEST_F(SequencePlayer, AWindowThatStartsLateHoldsItsStartThenItsEnd) {
  auto* player = Make({Pause(1), MoveX(marker, 1, 0.5f, 0, 10, KIT::Ease::EaseInQuad)});
  EXPECT_EQ(player->Duration(), 1.5f);
  const struct {
    float time, x;
  } cases[] = {{0, 0}, {0.5f, 0}, {1, 0}, {1.25f, 2.5f}, {1.5f, 10}, {3, 10}};
  for (auto c : cases) {
    player->UpdateCurrentTime(c.time);
    EXPECT_FLOAT_EQ(X(), c.x) << c.time;
  }
}

// Both sequences write at every step, the second after the first. At 0.5 the first writes 5 and
// the second its start, 20; at 1.5 the first holds 10 and the second is halfway, at 25.
TEST_F(SequencePlayer, TheLaterOfTwoSequencesOnOnePropertyWins) {
  auto* player = Make({MoveX(marker, 0, 1, 0, 10), MoveX(marker, 1, 1, 20, 30)});
  player->UpdateCurrentTime(0.5f);
  EXPECT_EQ(X(), 20);  // the second one's start, over the first one's 5
  player->UpdateCurrentTime(1.5f);
  EXPECT_EQ(X(), 25);
}

// The ends are taken in reverse order, so each call has to move the box, and neither starts a
// play.
TEST_F(SequencePlayer, FirstAndLastFrameShowTheEndsAtOnce) {
  auto* player = Make({MoveX(marker, 0, 1, 3, 10), Pause(1)});
  player->LastFrame();
  EXPECT_EQ(X(), 10);
  player->FirstFrame();
  EXPECT_EQ(X(), 3);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SequencePlayer, ARectangleMoveWritesTheFlagsFixedWhenThePlayerWasMade) {
  auto grow = std::make_shared<Animation>();
  grow->length = 1;
  grow->component = engine::Ref<engine::Component>(marker);
  auto rect = std::make_shared<KIT::Animation::RectTransform>();
  rect->task = KIT::Animation::RectTransform::SizeDelta | KIT::Animation::RectTransform::Pivot;
  rect->sizeDeltaStart = {100, 100};
  rect->sizeDeltaEnd = {200, 300};
  rect->pivotStart = {0, 0};
  rect->pivotEnd = {1, 1};
  rect->anchorMinEnd = {1, 1};
  grow->transition = rect;
  auto* player = Make({grow});
  // The task is a bit mask, turned into one flag for each property when the player is made. Two
  // bits were set, so two of the seven flags are true.
  EXPECT_EQ(rect->flag, (std::array<bool, 7>{false, false, false, true, false, false, true}));

  rect->task |= KIT::Animation::RectTransform::AnchorMin;  // too late: the flags stay
  player->UpdateCurrentTime(0.5f);
  // Halfway between the ends on each axis: 100 to 200 gives 150, and 100 to 300 gives 200.
  EXPECT_EQ(marker->sizeDelta(), (engine::Vector2{150, 200}));
  EXPECT_EQ(marker->pivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(marker->anchorMin(), (engine::Vector2{0.5f, 0.5f}));
}

// One frame starts the play and two more bring x to 5. While inactive the clock stands still.
// After enabling, one frame starts it and the next gives 2.5; a play that resumed would have gone
// on from 5.
TEST_F(SequencePlayer, EachEnablingStartsANewPlayFromZero) {
  auto* player = Make({MoveX(marker, 0, 1, 0, 10)}, /*playOnEnable=*/true);
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(X(), 5);
  player->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(X(), 5);
  player->gameObject().SetActive(true);
  Frame();  // the play begins again
  Frame();
  EXPECT_EQ(X(), 2.5f);
}

// A length of 0 leaves no fraction to work out, so the move jumps: its start before 0.5, its end
// from exactly 0.5 on.
TEST_F(SequencePlayer, ASequenceOfNoLengthIsAtItsEndFromItsStartTimeOn) {
  auto* player = Make({Pause(1), MoveX(marker, 0.5f, 0, 0, 10)});
  const struct {
    float time, x;
  } cases[] = {{0, 0}, {0.25f, 0}, {0.5f, 10}, {1, 10}};
  for (auto c : cases) {
    player->UpdateCurrentTime(c.time);
    EXPECT_EQ(X(), c.x) << c.time;
  }
}

// One number lies above the range of curves and one below it. Linear gives 0.3 * 10 = 3 for both.
// The players are never started, so the one from the first pass does not disturb the second.
TEST_F(SequencePlayer, AnEaseNumberOutsideTheCurvesPlaysLinearWithAWarning) {
  for (int number : {32, -1}) {
    auto* player = Make({MoveX(marker, 0, 1, 0, 10, static_cast<KIT::Ease>(number))});
    player->UpdateCurrentTime(0.3f);
    EXPECT_FLOAT_EQ(X(), 3) << number;
    EXPECT_TRUE(Logged("Animation sequence: unknown ease " + std::to_string(number) + ", using Linear"));
  }
}

// The 7 lies off the middle of the move, which is 5, so a stray write would show.
TEST_F(SequencePlayer, AMoveWithoutATargetWritesNothing) {
  auto* player = Make({MoveX(nullptr, 0, 1, 0, 10)});
  box->transform().SetLocalPosition({7, 0, 0});
  player->UpdateCurrentTime(0.5f);
  EXPECT_EQ(X(), 7);
}

}  // namespace
