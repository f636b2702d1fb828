/*
 * Drives KitButton with headless touches and checks the events it raises, the child it shows, the
 * sound it plays and the way it highlights a press. MakeButton builds a button while its object is
 * inactive, so the mode fields are set before the component first becomes active. Listen then ties
 * its two events to a log shared by the whole test, and a tap runs through the engine's frame
 * steps before anything is compared. Exact comparison of that log proves both the order of events
 * and the absence of others. Animation tests step frames by hand, as scale and clips move with
 * game frames.
 */
#include "framework/ui/KitButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitSetting.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit_test {
namespace {

using engine::HeadlessBackend;
using engine::Vector2;
using engine::Vector3;
using KIT::KitButton;
using Mode = KIT::KitButton::ButtonMode;
using Highlight = KIT::KitButton::ButtonHighlightMode;
using Log = std::vector<std::string>;

// Fixture for one canvas with any number of buttons. The canvas, the Tap helper, the list of
// played sounds and the log search come from UiKitTest; what is added here is the building of
// buttons and the recording of their events.
class KitButtonTest : public UiKitTest {
 protected:
  // A 100 x 100 button with its lower-left corner at (x, y) on the screen,
  // the children "inactive" and "active", and the settings `setup` gives
  // before the object is first active.
  KitButton* MakeButton(const std::string& name, float x, float y,
                        const std::function<void(KitButton&)>& setup = {}) {
    engine::GameObject* g = ui_test::MakeBox(name, canvasObject(), x, y, 100, 100);
    // Inactive while the components go on: an active object would start KitButton before `setup`
    // has chosen its mode, group or highlight.
    g->SetActive(false);
    g->AddComponent<engine::Image>();
    // The order matters: "inactive" becomes the first child, which is the one the tint highlight
    // looks at.
    ui_test::MakeBox("inactive", g, 0, 0, 100, 100);
    ui_test::MakeBox("active", g, 0, 0, 100, 100);
    g->AddComponent<engine::Button>();
    auto* button = g->AddComponent<KitButton>();
    if (setup) setup(*button);
    g->SetActive(true);
    return button;
  }

  // The position is the lower-left corner, so half the side of 100 leads to the middle: a button
  // made at (100, 100) is tapped at (150, 150).
  static Vector2 CentreOf(const KitButton* b) {
    const Vector3 p = b->transform().position();
    return {p.x + 50, p.y + 50};
  }

  // Writes "name:click", "name:true" and "name:false" into the log.
  void Listen(KitButton* b) {
    // Copied into both handlers, since they run long after this local is gone.
    const std::string name = b->gameObject().name();
    b->OnClicked.Add([this, name] { log.push_back(name + ":click"); });
    b->OnChecked.Add([this, name](bool on) { log.push_back(name + (on ? ":true" : ":false")); });
  }

  // Reads the child's own active flag, so it tells which of the two containers the button has
  // switched on.
  static bool ActiveShows(const KitButton* b) { return b->ActiveRectTransform()->gameObject().activeSelf(); }
  static bool InactiveShows(const KitButton* b) { return b->InactiveRectTransform()->gameObject().activeSelf(); }

  // Counts the entries of `played` that carry the tap sound's name, so other sounds do not disturb
  // the result. Each comparison adds 0 or 1.
  int TapSounds() const {
    const std::string tap = KIT::Template::Scripts::GameSound::Instance().tapUISfx->name;
    int n = 0;
    for (const auto& name : played) n += name == tap;
    return n;
  }

  // Shared by all buttons a test listens to, which makes the order of events between buttons
  // visible.
  Log log;
};

// ---- modes ----

TEST_F(KitButtonTest, PlainButtonRaisesOnClickedOncePerTap) {
  KitButton* b = MakeButton("b", 100, 100);
  Listen(b);
  Tap(CentreOf(b));
  Tap(CentreOf(b));
  // A plain button raises no OnChecked: a "b:true" between the clicks would fail this comparison.
  EXPECT_EQ(log, (Log{"b:click", "b:click"}));
  EXPECT_FALSE(b->IsChecked());
  EXPECT_EQ(TapSounds(), 2);
}

TEST_F(KitButtonTest, TapBesideTheButtonDoesNothing) {
  KitButton* b = MakeButton("b", 100, 100);
  Listen(b);
  // The button covers 100 to 200 on both axes, so this point is well outside it.
  Tap({500, 500});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(TapSounds(), 0);
}

TEST_F(KitButtonTest, ToggleClickedTwiceChecksThenUnchecksAndItsContainersFollow) {
  KitButton* t = MakeButton("t", 100, 100, [](KitButton& b) { b.buttonMode = Mode::Toggle; });
  Listen(t);
  // An unchecked toggle shows its "inactive" child from the start; each tap swaps the two, so
  // exactly one is visible at a time.
  EXPECT_TRUE(InactiveShows(t));
  EXPECT_FALSE(ActiveShows(t));
  Tap(CentreOf(t));
  EXPECT_TRUE(t->IsChecked());
  EXPECT_TRUE(ActiveShows(t));
  EXPECT_FALSE(InactiveShows(t));
  Tap(CentreOf(t));
  EXPECT_FALSE(t->IsChecked());
  EXPECT_FALSE(ActiveShows(t));
  EXPECT_EQ(log, (Log{"t:true", "t:false"}));
}

TEST_F(KitButtonTest, SetToggleSetsTheStateWithoutRaisingAndOnlyInToggleMode) {
  KitButton* t = MakeButton("t", 100, 100, [](KitButton& b) { b.buttonMode = Mode::Toggle; });
  KitButton* plain = MakeButton("p", 300, 100);
  Listen(t);
  Listen(plain);
  // Both buttons get the same call after Listen, so an event raised by either would land in the
  // log. The plain one keeps its unchecked state and its visible child.
  t->SetToggle(true);
  plain->SetToggle(true);
  EXPECT_TRUE(t->IsChecked());
  EXPECT_TRUE(ActiveShows(t));
  EXPECT_FALSE(plain->IsChecked());
  EXPECT_FALSE(ActiveShows(plain));
  EXPECT_TRUE(log.empty());
}

TEST_F(KitButtonTest, RadioClickUnchecksTheEnabledButtonsOfItsGroupOnly) {
  // Returns a setup function that carries the group name, so one piece of code serves both groups.
  // Holding the bare pointer is enough because the callers pass string literals.
  auto radio = [](const char* group) {
    return [group](KitButton& b) {
      b.buttonMode = Mode::RadioButton;
      b.group = group;
    };
  };
  // The buttons stand 200 apart and are 100 wide, so the tap on "a" can touch none of the others.
  KitButton* a = MakeButton("a", 0, 0, radio("g"));
  KitButton* b = MakeButton("b", 200, 0, radio("g"));
  KitButton* c = MakeButton("c", 400, 0, radio("g"));
  KitButton* other = MakeButton("other", 600, 0, radio("h"));
  KitButton* off = MakeButton("off", 800, 0, radio("g"));
  // Everything but "a" begins checked, and the listeners come afterwards, so the log holds just
  // what the tap raises.
  for (KitButton* k : {b, c, other, off}) k->SetRadioButton(true);
  // Switched off after it was checked: it shares group "g" with "a" but must keep its check.
  off->SetEnabled(false);
  for (KitButton* k : {a, b, c, other, off}) Listen(k);

  Tap(CentreOf(a));

  // The tapped button reports first, then the others of its group in the order they were made.
  // "other" is missing because its group is "h", and "off" because it is disabled.
  EXPECT_EQ(log, (Log{"a:true", "b:false", "c:false"}));
  EXPECT_TRUE(a->IsChecked());
  EXPECT_TRUE(ActiveShows(a));
  EXPECT_FALSE(b->IsChecked());
  EXPECT_FALSE(ActiveShows(b));
  EXPECT_FALSE(c->IsChecked());
  EXPECT_TRUE(other->IsChecked());
  EXPECT_TRUE(ActiveShows(other));
  EXPECT_TRUE(off->IsChecked());  // disabled: left as it was
}

TEST_F(KitButtonTest, RadioClickOnACheckedButtonDoesItAllAgain) {
  auto radio = [](KitButton& k) {
    k.buttonMode = Mode::RadioButton;
    k.group = std::string("g");
  };
  KitButton* a = MakeButton("a", 0, 0, radio);
  KitButton* b = MakeButton("b", 200, 0, radio);
  Listen(a);
  Listen(b);
  Tap(CentreOf(a));
  Tap(CentreOf(a));
  // No comparison with the old state takes place: the second tap raises "a:true" although "a" is
  // checked, and "b:false" although "b" was already unchecked. Listeners must cope with such
  // repeats.
  EXPECT_EQ(log, (Log{"a:true", "b:false", "a:true", "b:false"}));
}

TEST_F(KitButtonTest, RadioWithoutGroupUnchecksNobody) {
  // The group field is left alone. Two buttons without a group do not count as members of the same
  // one, so both can be checked together.
  auto loose = [](KitButton& k) { k.buttonMode = Mode::RadioButton; };
  KitButton* a = MakeButton("a", 0, 0, loose);
  KitButton* b = MakeButton("b", 200, 0, loose);
  b->SetRadioButton(true);
  Listen(a);
  Listen(b);
  Tap(CentreOf(a));
  EXPECT_EQ(log, (Log{"a:true"}));
  EXPECT_TRUE(b->IsChecked());
}

// ---- sound ----

TEST_F(KitButtonTest, DisabledButtonThatStillTakesClicksOnlyPlaysTheTapSound) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.buttonMode = Mode::Toggle; });
  Listen(b);
  // Disables the KitButton component alone. The engine Button on the same object stays enabled and
  // still delivers the click, which is why the sound plays while state and events stay untouched.
  b->SetEnabled(false);
  Tap(CentreOf(b));
  EXPECT_EQ(TapSounds(), 1);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(b->IsChecked());
}

TEST_F(KitButtonTest, WithSoundOffAClickPlaysNothingAndStillRaisesItsEvent) {
  KitButton* b = MakeButton("b", 100, 100);
  Listen(b);
  // This setting covers all buttons, whereas enableSound in the next test belongs to a single one.
  // Either of them silences the click without holding back the event.
  KIT::KitSetting::SetPlaySound(false);
  Tap(CentreOf(b));
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(log, (Log{"b:click"}));
}

TEST_F(KitButtonTest, ButtonWithoutSoundPlaysNothing) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.enableSound = false; });
  Listen(b);
  Tap(CentreOf(b));
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(log, (Log{"b:click"}));
}

// ---- highlights ----

TEST_F(KitButtonTest, ActiveObjectShowsTheActiveChildOnlyWhilePressed) {
  KitButton* b = MakeButton("b", 100, 100);
  // Notes the state of the child at the moment of the click, which cannot be read after the frame
  // has passed.
  std::vector<bool> activeAtClick;
  b->OnClicked.Add([&] { activeAtClick.push_back(ActiveShows(b)); });
  // Press and release are stepped separately, unlike in Tap, so that the pressed look can be
  // examined between them.
  HeadlessBackend::TouchDown(CentreOf(b));
  HeadlessBackend::Step();
  EXPECT_TRUE(ActiveShows(b));
  EXPECT_FALSE(InactiveShows(b));
  HeadlessBackend::TouchUp(CentreOf(b));
  HeadlessBackend::Step();
  EXPECT_FALSE(ActiveShows(b));
  EXPECT_TRUE(InactiveShows(b));
  // The release comes before the click.
  EXPECT_EQ(activeAtClick, (std::vector<bool>{false}));
}

TEST_F(KitButtonTest, ScaleObjectGrowsToItsTargetInItsDurationAndShrinksBack) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::ScaleObject; });
  // Three steps of 0.05 s make up the whole animation of 0.15 s. Each adds a third of the 0.25
  // growth: 1.0833, 1.1667, then 1.25.
  const float dt = 0.05f;
  HeadlessBackend::Step(dt);  // the start step captures (1, 1)
  HeadlessBackend::TouchDown(CentreOf(b));
  HeadlessBackend::Step(dt);  // the first step is taken in the frame of the press
  EXPECT_NEAR(b->transform().localScale().x, 1 + 0.25f / 3, 1e-4);
  HeadlessBackend::Step(dt);
  EXPECT_NEAR(b->transform().localScale().y, 1 + 0.5f / 3, 1e-4);
  HeadlessBackend::Step(dt);
  EXPECT_EQ(b->transform().localScale(), (Vector3{1.25f, 1.25f, 0}));  // the target's z is 0
  HeadlessBackend::TouchUp(CentreOf(b));
  HeadlessBackend::StepFrames(3, dt);
  // The way back takes three steps too, but restores x and y alone; z stays 0 after the first
  // press.
  EXPECT_EQ(b->transform().localScale(), (Vector3{1, 1, 0}));
}

TEST_F(KitButtonTest, ScaleAnimationStandsStillAtTimeScaleZero) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::ScaleObject; });
  // Lets the start step capture the origin scale before game time is stopped.
  HeadlessBackend::Step();
  engine::Time::SetTimeScale(0);
  HeadlessBackend::TouchDown(CentreOf(b));
  HeadlessBackend::StepFrames(30);
  // With no game time passing, even z still has its old value 1; it becomes 0 once the animation
  // moves.
  EXPECT_EQ(b->transform().localScale(), (Vector3{1, 1, 1}));
  engine::Time::SetTimeScale(1);
  // No new press is needed: the animation begun at time scale 0 was waiting and now runs to its
  // end.
  HeadlessBackend::StepFrames(30);
  EXPECT_EQ(b->transform().localScale(), (Vector3{1.25f, 1.25f, 0}));
}

TEST_F(KitButtonTest, ReenablingMidAnimationSnapsBackToTheOriginScale) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::ScaleObject; });
  HeadlessBackend::Step();
  HeadlessBackend::TouchDown(CentreOf(b));
  HeadlessBackend::StepFrames(3);
  // Guards the test itself: if the button had not begun to grow, the check of the snap back would
  // prove nothing.
  ASSERT_GT(b->transform().localScale().x, 1);
  b->SetEnabled(false);
  b->SetEnabled(true);
  EXPECT_EQ(b->transform().localScale(), (Vector3{1, 1, 0}));
  HeadlessBackend::StepFrames(20);  // the animation was stopped
  EXPECT_EQ(b->transform().localScale(), (Vector3{1, 1, 0}));
}

TEST_F(KitButtonTest, ScaleObjectButtonStillTakesClicksAfterItsAnimations) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::ScaleObject; });
  Listen(b);
  HeadlessBackend::Step();
  // The second round is the real test, since the first one leaves the button flat. Twenty frames
  // are enough for each animation to finish before the next touch.
  for (int i = 0; i < 2; ++i) {
    HeadlessBackend::TouchDown(CentreOf(b));
    HeadlessBackend::StepFrames(20);
    HeadlessBackend::TouchUp(CentreOf(b));
    HeadlessBackend::StepFrames(20);
    // Flat after its first press: a z scale of 0 must not cost it the next tap.
    EXPECT_EQ(b->transform().localScale().z, 0);
  }
  EXPECT_EQ(log, (Log{"b:click", "b:click"}));
}

TEST_F(KitButtonTest, ForceStartCapturesTheOriginScaleOnce) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::ScaleObject; });
  b->transform().SetLocalScale({2, 2, 1});
  // Takes (2, 2) as the origin at once. The later change to 3 must not replace it, so ResetScale
  // returns to 2 and not to 3.
  b->ForceStart();
  b->transform().SetLocalScale({3, 3, 1});
  HeadlessBackend::Step();  // the start step finds it done
  b->ResetScale();
  EXPECT_EQ(b->transform().localScale(), (Vector3{2, 2, 0}));
}

TEST_F(KitButtonTest, ResetScaleDoesNothingBeforeTheStartStepOrOutsideScaleMode) {
  KitButton* scaled = MakeButton("s", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::ScaleObject; });
  KitButton* plain = MakeButton("p", 300, 100);
  // Set before the first frame, so the start step of "s" has not yet captured any origin.
  for (KitButton* k : {scaled, plain}) k->transform().SetLocalScale({2, 2, 1});
  scaled->ResetScale();  // no origin yet
  HeadlessBackend::Step();
  plain->transform().SetLocalScale({3, 3, 1});
  plain->ResetScale();
  // The z of 1 is the evidence here: a reset that really ran would have written 0, as in the test
  // before.
  EXPECT_EQ(scaled->transform().localScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(plain->transform().localScale(), (Vector3{3, 3, 1}));
}

TEST_F(KitButtonTest, TintColorTintsTheFirstChildsImageWhilePressed) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::TintColor; });
  // Rebuilt with an image on the first child, before the creation step.
  engine::GameObject* g = ui_test::MakeBox("tinted", canvasObject(), 300, 100, 100, 100);
  g->SetActive(false);
  g->AddComponent<engine::Image>();
  // The first child this time, with an image to tint. MakeButton cannot be used for it, because
  // its first child is the plain box "inactive".
  engine::Image* face = ui_test::MakeImage("face", g, 0, 0, 100, 100);
  g->AddComponent<engine::Button>();
  auto* tinted = g->AddComponent<KitButton>();
  // Set while the object is inactive, for the same reason as in MakeButton.
  tinted->highlightMode = Highlight::TintColor;
  g->SetActive(true);

  HeadlessBackend::TouchDown(CentreOf(tinted));
  HeadlessBackend::Step();
  EXPECT_EQ(face->color(), tinted->pressedColor);
  HeadlessBackend::TouchUp(CentreOf(tinted));
  HeadlessBackend::Step();
  EXPECT_EQ(face->color(), tinted->normalColor);
  // Without an image on the first child the tint is skipped.
  Listen(b);
  Tap(CentreOf(b));
  EXPECT_EQ(log, (Log{"b:click"}));
}

TEST_F(KitButtonTest, AnimationModePlaysThePressAndReleaseClips) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::Animation; });
  // Added once the button is already active, but before the first frame is stepped.
  auto* player = b->gameObject().AddComponent<engine::ClipPlayer>();
  // The button finds its clips by these two names, so the player must hold clips called exactly
  // that.
  for (const char* name : {KitButton::kPressClip, KitButton::kReleaseClip}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    // Far longer than the frames stepped here, so a clip cannot run out before IsPlaying is asked.
    clip->length = 10;
    player->AddClip(clip);
  }
  HeadlessBackend::TouchDown(CentreOf(b));
  HeadlessBackend::Step();
  EXPECT_TRUE(player->IsPlaying(KitButton::kPressClip));
  HeadlessBackend::TouchUp(CentreOf(b));
  HeadlessBackend::Step();
  // The press clip still had most of its 10 seconds left: the release does not wait for it to end.
  EXPECT_TRUE(player->IsPlaying(KitButton::kReleaseClip));
}

TEST_F(KitButtonTest, AnimationModeWithoutClipsSkipsTheHighlight) {
  KitButton* b = MakeButton("b", 100, 100, [](KitButton& k) { k.highlightMode = Highlight::Animation; });
  auto* player = b->gameObject().AddComponent<engine::ClipPlayer>();
  Listen(b);
  Tap(CentreOf(b));
  EXPECT_FALSE(player->isPlaying());
  // The button has to find out by itself that the clips are missing, so that no such message is
  // logged and the click goes through as usual.
  EXPECT_FALSE(Logged("has no clip"));
  EXPECT_EQ(log, (Log{"b:click"}));
}

// ---- bookkeeping ----

TEST_F(KitButtonTest, MemoryButtonsHoldsTheEnabledButtons) {
  KitButton* a = MakeButton("a", 0, 0);
  KitButton* b = MakeButton("b", 200, 0);
  // The list is static and kept in the order of enabling. Comparing it as a whole also demands
  // that buttons of earlier tests have left it.
  EXPECT_EQ(KitButton::MemoryButtons(), (std::vector<KitButton*>{a, b}));
  a->SetEnabled(false);
  EXPECT_EQ(KitButton::MemoryButtons(), (std::vector<KitButton*>{b}));
  // Deactivating the object takes the button out just as disabling the component does, so "a"
  // alone remains after it comes back.
  b->gameObject().SetActive(false);
  a->SetEnabled(true);
  EXPECT_EQ(KitButton::MemoryButtons(), (std::vector<KitButton*>{a}));
}

TEST_F(KitButtonTest, ButtonWithoutEngineButtonIsReportedAndTakesNoClick) {
  engine::GameObject* g = ui_test::MakeBox("bare", canvasObject(), 100, 100, 100, 100);
  g->AddComponent<engine::Image>();
  auto* b = g->AddComponent<KitButton>();
  Listen(b);
  // The middle of the box at (100, 100). The image is there to be hit, but without an engine
  // Button nothing turns the touch into a click.
  Tap({150, 150});
  EXPECT_TRUE(Logged("has no Button"));
  EXPECT_TRUE(log.empty());
}

TEST_F(KitButtonTest, RemovedKitButtonLeavesTheEngineButtonWorking) {
  KitButton* b = MakeButton("b", 100, 100);
  engine::GameObject& g = b->gameObject();
  int clicks = 0;
  // Registered on the engine Button itself, so it does not depend on the KitButton that is about
  // to go.
  g.GetComponent<engine::Button>()->onClick.Add([&] { ++clicks; });
  engine::GameObject::Destroy(b);
  // The destroyed component leaves during this frame. From here on `b` must not be used, which is
  // why the tap names its point directly instead of calling CentreOf.
  HeadlessBackend::Step();
  Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  // The silence shows that the KitButton no longer hears the clicks of the engine Button.
  EXPECT_EQ(TapSounds(), 0);
}

}  // namespace
}  // namespace uikit_test
