// The tutorial's hand: its frames in point mode, the arrow of a drag (its
// turn, its scale, the lift of an upward start), the drag loop's press,
// slide and release, and what hiding and showing again leave of a loop.
#include "screens/popups/TutorialPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::HeadlessBackend;
using engine::Vector3;
using Game::Scripts::TutorialPopup;

// Drives the tutorial hand through its public calls and reads back the pose, sprite, arrow and
// mask after stepped time. The fixture builds the hierarchy by hand and leaves it inactive, so the
// first Show is what brings it up. Show with one point gives point mode, which cycles the sprites;
// Show with two points starts the press, slide and release loop, with or without the arrow. In a
// drag the hand stands at the cell plus this offset, while in point mode it stands on the point
// itself.
constexpr Vector3 kHandOffset = TutorialPopup::DRAG_HAND_OFFSET;

class TutorialHand : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("TutorialPopup");
    root->SetActive(false);
    hand = root->AddComponent<TutorialPopup>();
    engine::GameObject* mask = engine::GameObject::Create("Mask", root);
    hand->mask_tut2 = mask;
    hand->maskHole = engine::RectTransform::Of(*engine::GameObject::Create("Hole", mask));
    hand->maskHoleOffset = {-0.25f, 0.55f, 0};
    hand->pivot_arrow = engine::RectTransform::Of(*engine::GameObject::Create("ArrowPivot", root));
    hand->arrow = engine::GameObject::Create("Arrow", &hand->pivot_arrow->gameObject())->AddComponent<engine::Image>();
    hand->pivot = engine::RectTransform::Of(*engine::GameObject::Create("Hand", root));
    hand->handImg = engine::GameObject::Create("HandImage", &hand->pivot->gameObject())->AddComponent<engine::Image>();
    // The order matters: point mode steps through the list from the first sprite and wraps round,
    // while a drag shows "press" when holding and "open" when letting go.
    hand->sprites = {engine::Sprite::Create("open", 170, 200), engine::Sprite::Create("press", 170, 200),
                     engine::Sprite::Create("wave", 170, 200)};
  }

  // The sprite's path is the name given to Sprite::Create in SetUp, so frames can be compared as
  // plain words.
  std::string Frame() const { return hand->handImg->sprite() ? hand->handImg->sprite()->path : ""; }
  Vector3 Point() const { return hand->pivot->transform().position(); }
  Vector3 ArrowAt() const { return hand->pivot_arrow->transform().position(); }
  bool ArrowShown() const { return hand->arrow->gameObject().activeSelf(); }
  bool MaskShown() const { return hand->mask_tut2->activeSelf(); }
  static void Seconds(float s) { HeadlessBackend::StepSeconds(s); }

  TutorialPopup* hand = nullptr;
};

::testing::AssertionResult Near(Vector3 got, Vector3 want, float tolerance = 1e-4f) {
  if (Vector3::Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << want.x
                                       << ", " << want.y << ", " << want.z << ")";
}

TEST_F(TutorialHand, PointModeShowsThePointAndCyclesEveryFrame) {
  hand->Show({1, 2, 0});
  EXPECT_TRUE(hand->gameObject().activeSelf());
  EXPECT_TRUE(hand->IsShowing());
  EXPECT_TRUE(Near(Point(), {1, 2, 0}));
  EXPECT_FALSE(ArrowShown());
  // Steps of 0.125 s: a new frame once more than 0.3 s have gone by.
  std::vector<std::string> frames{Frame()};
  // 0.125 is exact in binary, so the sums are too: 0.25 s is not enough and 0.375 s is, which
  // changes the frame on steps 3, 6 and 9. The timer starts again from zero at a change; carrying
  // the spare 0.075 s over would bring the second change forward to step 5.
  for (int i = 0; i < 9; ++i) {
    HeadlessBackend::Step(0.125f);
    frames.push_back(Frame());
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"open", "open", "open", "press", "press", "press", "wave", "wave",
                                              "wave", "open"}));
}

struct ArrowCase {
  const char* name;
  Vector3 from, to;
  Vector3 start;  // where the arrow and the hand's press begin
  // Measured from the start after any lift. For the goal (-1.9, 2) the first turn is 43.5 degrees,
  // so the start rises to (0, 0.5); from there the way is (-1.9, 1.5), which gives 51.71.
  float angle;    // degrees from straight up, anticlockwise
  // Half the distance from the lifted start to the goal, kept within 0.5 and 1.5. StraightUp runs
  // from y 1.5 to 4, so 2.5 gives 1.25; a distance of 5 would give 2.5 and is cut to 1.5; 0.2
  // would give 0.1 and is raised to 0.5.
  float scale;
};

class DragArrow : public TutorialHand, public testing::WithParamInterface<ArrowCase> {};

TEST_P(DragArrow, TurnsTowardsTheGoalScaledByTheDistance) {
  const ArrowCase& c = GetParam();
  hand->Show(c.from, c.to, true);
  EXPECT_TRUE(ArrowShown());
  EXPECT_TRUE(Near(ArrowAt(), c.start));
  // The remainder brings the difference into -180 to 180, so an angle read back as 270 still
  // matches an expected -90.
  const float turned = std::remainder(hand->pivot_arrow->transform().eulerAngles().z - c.angle, 360.0f);
  EXPECT_NEAR(turned, 0, 0.01f);
  // The distance scales only y and z; x keeps 0.75 whatever the length.
  EXPECT_TRUE(Near(hand->pivot_arrow->transform().localScale(), {0.75f, c.scale, c.scale}));
  EXPECT_TRUE(Near(Point(), c.start + kHandOffset)) << "the hand presses where the arrow starts";
  EXPECT_EQ(Frame(), "press");
  EXPECT_EQ(hand->arrow->fillAmount(), 0);
}

// Within 45 degrees of straight up the start is raised by 0.5 and the turn
// is taken again from there.
INSTANTIATE_TEST_SUITE_P(
    Directions, DragArrow,
    testing::Values(ArrowCase{"SidewaysDistance1", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, -90, 0.5f},
                    ArrowCase{"DownDistance5", {0, 0, 0}, {0, -5, 0}, {0, 0, 0}, 180, 1.5f},
                    ArrowCase{"StraightUp", {1, 1, 0}, {1, 4, 0}, {1, 1.5f, 0}, 0, 1.25f},
                    ArrowCase{"Within45Degrees", {0, 0, 0}, {-1.9f, 2, 0}, {0, 0.5f, 0}, 51.710f, 1.2104f},
                    ArrowCase{"Past45Degrees", {0, 0, 0}, {2, 1.9f, 0}, {0, 0, 0}, -46.469f, 1.3793f},
                    ArrowCase{"NoFurtherThanOneAndAHalf", {0, 0, 0}, {0, -9, 0}, {0, 0, 0}, 180, 1.5f},
                    ArrowCase{"NoShorterThanAHalf", {0, 0, 0}, {0.2f, 0, 0}, {0, 0, 0}, -90, 0.5f}),
    [](const testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

// The goal is straight up, the direction that lifts the start by 0.5 when the arrow is shown;
// without the arrow the hand stays at the cell.
TEST_F(TutorialHand, WithoutTheArrowAnUpwardDragStartsAtItsCell) {
  hand->Show({0, 0, 0}, {0, 3, 0}, false);
  EXPECT_FALSE(ArrowShown());
  EXPECT_TRUE(Near(Point(), Vector3{0, 0, 0} + kHandOffset));
}

// One round for a drag of length 2: press until 0.4 s, slide until 1.65 s, hold until 1.85 s, let
// go until 2.65 s, then press again. The checks fall at 0.35, 1.025, 1.75, 1.95, 2.45 and 2.75 s,
// clear of the changes, so a frame's rounding does not matter. A new duration in the popup moves
// the later checks too.
TEST_F(TutorialHand, TheLoopPressesSlidesWithTheArrowAndLetsGo) {
  const Vector3 from{0, 0, 0}, to{2, 0, 0};
  hand->Show(from, to, true);
  Seconds(0.35f);
  EXPECT_TRUE(Near(Point(), from + kHandOffset)) << "pressing for 0.4 s";
  Seconds(0.05f + 0.625f);
  EXPECT_TRUE(Near(Point(), (from + to) * 0.5f + kHandOffset, 0.05f)) << "half way";
  EXPECT_NEAR(hand->arrow->fillAmount(), 0.5f, 0.03f);
  EXPECT_EQ(Frame(), "press");
  Seconds(0.625f + 0.1f);
  EXPECT_TRUE(Near(Point(), to + kHandOffset));
  EXPECT_NEAR(hand->arrow->fillAmount(), 1, 0.02f);
  EXPECT_EQ(Frame(), "press") << "still pressing for 0.2 s after the slide";
  Seconds(0.2f);
  EXPECT_EQ(Frame(), "open");
  Seconds(0.5f);
  EXPECT_EQ(Frame(), "open") << "letting go for 0.8 s";
  EXPECT_TRUE(Near(Point(), to + kHandOffset));
  Seconds(0.3f);
  EXPECT_EQ(Frame(), "press") << "and again";
  EXPECT_TRUE(Near(Point(), from + kHandOffset));
  EXPECT_EQ(hand->arrow->fillAmount(), 0);
}

TEST_F(TutorialHand, HidingEndsTheLoopAndShowingAgainStartsInPointMode) {
  hand->Show({0, 0, 0}, {2, 0, 0}, true);
  Seconds(0.9f);  // in the slide
  hand->Hide();
  EXPECT_FALSE(hand->gameObject().activeSelf());
  EXPECT_FALSE(hand->IsShowing());
  hand->Show({5, 5, 0});
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(Frame(), "open");
  Seconds(2);
  EXPECT_TRUE(Near(Point(), {5, 5, 0})) << "the old slide and loop are gone";
  EXPECT_NE(Frame(), "open") << "the frames cycle again";
}

// Unlike Hide, a point Show does not stop the loop. It moves the hand during the press, and when
// the slide starts at 0.4 s the loop takes the hand back; the check at 1.4 s is 1 s into that
// slide.
TEST_F(TutorialHand, APointShowLeavesARunningLoopGoing) {
  hand->Show({0, 0, 0}, {2, 0, 0}, true);
  Seconds(0.2f);
  hand->Show({5, 5, 0});
  EXPECT_TRUE(Near(Point(), {5, 5, 0}));
  Seconds(1.2f);
  EXPECT_LT(Point().x, 2.1f) << "back on the drag";
  EXPECT_GT(Point().x, 0.1f);
}

TEST_F(TutorialHand, ANewDragTakesTheHandFromTheOldSlide) {
  hand->Show({0, 0, 0}, {2, 0, 0}, true);
  Seconds(0.9f);  // in the slide
  const Vector3 from{0, 3, 0};
  hand->Show(from, {2, 3, 0}, true);
  // Still inside the new drag's 0.4 s press. The old slide had about 0.75 s left, so if it were
  // still running it would be moving the hand now.
  Seconds(0.3f);
  EXPECT_TRUE(Near(Point(), from + kHandOffset)) << "pressing at the new start";
}

TEST_F(TutorialHand, TheMaskOpensAroundThePointAndGoesWithTheNextShow) {
  hand->Show({1, -4, 0});
  hand->ShowMaskTutorial2();
  EXPECT_TRUE(MaskShown());
  // The hole is the hand's point moved by maskHoleOffset: (1, -4) becomes (0.75, -3.45).
  EXPECT_TRUE(Near(hand->maskHole->transform().position(), Vector3{1, -4, 0} + hand->maskHoleOffset));
  hand->Show({-1, -4, 0});
  EXPECT_TRUE(MaskShown()) << "a hand moved while up keeps its mask";
  hand->Hide();
  hand->Show({0, 0, 0}, {1, 0, 0}, true);
  EXPECT_FALSE(MaskShown());
}

}  // namespace
