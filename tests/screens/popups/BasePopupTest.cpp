/*
 * Runs a popup frame by frame without a real screen and checks how it opens, closes and copes with
 * being interrupted. The popup under test, its listeners and the callbacks passed to Hide write
 * into one shared log, so a single comparison proves both what ran and in which order. A normal
 * run reads opened, TestPopup::Hide, beginHide, hided, then the callback's tag. The later tests
 * break into the closing clip with a second Hide, a Show, a deactivation or a destruction, and
 * check which of these entries still come.
 */
#include "screens/popups/BasePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace {

using engine::AnimationClip;
using engine::HeadlessBackend;
using Game::Scripts::BasePopup;
using Log = std::vector<std::string>;

// A popup whose Hide override writes itself down before the base runs.
class TestPopup : public BasePopup {
 public:
  void Hide(std::function<void()> onFinish) override {
    // Written before the base decides anything, so the log also shows calls that the base ignores
    // or joins to a running close.
    if (log) log->push_back("TestPopup::Hide");
    BasePopup::Hide(std::move(onFinish));
  }
  Log* log = nullptr;
};

// A clip that scales "container" from `from` to `to` over `length`.
engine::AnimationClipRef ScaleClip(const std::string& name, float length, float from, float to) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->curves.push_back(
      {"container", AnimationClip::Property::LocalScale, {{0, {from, from, 1}}, {length, {to, to, 1}}}});
  return clip;
}

class Popups : public uikit_test::UiKitTest {
 protected:
  // These lengths are exact in binary, so stepped time adds up without rounding: opening takes 2
  // frames (0.25 / 0.125) and closing takes 4 (0.5 / 0.125).
  static constexpr float kFrame = 0.125f;
  static constexpr float kOpen = 0.25f;
  static constexpr float kClose = 0.5f;

  // A full-screen popup, inactive until shown: a mask behind, a container
  // in front, and a clip player on the popup's object.
  TestPopup* MakePopup(bool withMask = true) {
    engine::GameObject* g = ui_test::MakeBox("Popup", canvasObject(), 0, 0, 1080, 1920);
    g->SetActive(false);
    popup = g->AddComponent<TestPopup>();
    popup->log = &log;
    if (withMask) {
      auto* maskImage = ui_test::MakeImage("mask", g, 0, 0, 1080, 1920);
      popup->mask = maskImage->gameObject().AddComponent<engine::Button>();
    }
    // The 400 x 400 box sits in the middle of the 1080 x 1920 popup (340 + 400 + 340 and 760 + 400
    // + 760), so a tap at (50, 50) misses it and lands on the mask.
    container = &ui_test::MakeImage("container", g, 340, 760, 400, 400)->gameObject().transform();
    popup->anim = g->AddComponent<engine::ClipPlayer>();
    popup->popupInAnimationClip = ScaleClip("PopupIn", kOpen, 0.5f, 1);
    popup->popupOutAnimationClip = ScaleClip("PopupOut", kClose, 1, 0);
    popup->OnOpened.Add([this] { log.push_back("opened"); });
    popup->OnBeginHide.Add([this] { log.push_back("beginHide"); });
    popup->OnHided.Add([this] { log.push_back("hided"); });
    return popup;
  }

  std::function<void()> Finish(std::string tag) {
    // The tag is captured by value because the popup runs this function long after Finish has
    // returned.
    return [this, tag] { log.push_back(tag); };
  }
  bool Shown() const { return popup->gameObject().activeSelf(); }
  float ContainerScale() const { return container->localScale().x; }
  static void Seconds(float s) { HeadlessBackend::StepSeconds(s, kFrame); }

  TestPopup* popup = nullptr;
  engine::Transform* container = nullptr;
  Log log;
};

TEST_F(Popups, ShowAndHideNotifyInOrderAndTheCloseWaitsForItsClip) {
  MakePopup();
  popup->Show();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(popup->anim->IsPlaying("PopupIn"));
  // Show applies the clip's first key at once; no frame has been stepped yet, so the popup never
  // appears at full size before it grows.
  EXPECT_EQ(ContainerScale(), 0.5f);
  Seconds(kOpen);
  EXPECT_EQ(ContainerScale(), 1);

  popup->Hide(Finish("finish"));
  EXPECT_TRUE(popup->anim->IsPlaying("PopupOut"));
  // 0.5 - 0.125 = 0.375 s, three of the four closing frames: the popup must still be there, with
  // only beginHide sent. The fourth frame hides it, then sends hided, then runs the callback.
  Seconds(kClose - kFrame);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide"}));
  Seconds(kFrame);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide", "hided", "finish"}));
}

// The callback is dropped, not run at once, so a caller must not hang required work on hiding a
// popup that may already be hidden.
TEST_F(Popups, HideOfAHiddenPopupDoesNothingAndNeverFinishes) {
  MakePopup();
  popup->Hide(Finish("finish"));
  Seconds(1);
  EXPECT_EQ(log, (Log{"TestPopup::Hide"}));
}

TEST_F(Popups, CloseIsCountedInGameTime) {
  MakePopup();
  popup->Show();
  popup->Hide(nullptr);
  engine::Time::SetTimeScale(0);
  // Two seconds of frames are four times the closing time, yet at time scale 0 none of it counts.
  Seconds(2);
  EXPECT_TRUE(Shown());
  engine::Time::SetTimeScale(1);
  Seconds(kClose);
  EXPECT_FALSE(Shown());
}

TEST_F(Popups, TapOnTheMaskHidesThroughTheDerivedHide) {
  MakePopup();
  popup->Show();
  Tap({50, 50});
  Seconds(kClose + kFrame);  // the tap's frames are not a whole number of kFrame
  EXPECT_FALSE(Shown());
  // The override's entry proves that the mask calls Hide virtually; a direct call to the base
  // would skip what a derived popup does on closing.
  EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide", "hided"}));
}

TEST_F(Popups, MaskTapIsIgnoredWhileClickMaskingIsOff) {
  MakePopup();
  popup->Show();
  popup->EnableClickMasking = false;  // read at the moment of the tap
  Tap({50, 50});
  Seconds(1);
  EXPECT_TRUE(Shown());
  // Switching the flag back on works without another Show.
  popup->EnableClickMasking = true;
  Tap({50, 50});
  Seconds(1);
  EXPECT_FALSE(Shown());
}

TEST_F(Popups, PopupWithoutMaskHasNoTapToClose) {
  MakePopup(false);
  // The mask field stays null here, and Show has to accept that.
  popup->Show();
  Tap({50, 50});
  Seconds(1);
  EXPECT_TRUE(Shown());
}

TEST_F(Popups, SecondHideDuringTheCloseJoinsIt) {
  MakePopup();
  popup->Show();
  popup->Hide(Finish("first"));
  Seconds(0.25f);
  const float clipTime = popup->anim->time();
  popup->Hide(Finish("second"));
  EXPECT_EQ(popup->anim->time(), clipTime);  // the clip is not restarted
  // 0.25 + 0.25 s reaches the end of the first close. The second call adds no time and no second
  // beginHide or hided, and both callbacks run in the order they were given.
  Seconds(0.25f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide", "TestPopup::Hide", "hided", "first", "second"}));
}

TEST_F(Popups, ShowDuringTheCloseEndsItFirstAndOpensAnew) {
  MakePopup();
  popup->Show();
  popup->Hide(Finish("next level"));
  Seconds(0.25f);
  // Halfway through the 0.5 s close, Show completes it on the spot: hided and the callback come
  // before the new opened, so the follow-up of the old close is not lost.
  popup->Show();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(popup->anim->IsPlaying("PopupIn"));
  EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide", "hided", "next level", "opened"}));
  log.clear();
  // The old close had 0.25 s left. If its wait survived, it would hide the reopened popup within
  // this second.
  Seconds(1);
  EXPECT_TRUE(Shown());  // the old close's wait is gone
  popup->Hide(Finish("finish"));
  Seconds(kClose);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(log, (Log{"TestPopup::Hide", "beginHide", "hided", "finish"}));
}

// However the popup leaves the screen during its closing clip, the close ends
// then, once, and a later close runs only its own follow-up.
TEST_F(Popups, ADeactivationDuringTheCloseEndsItOnce) {
  for (bool byParent : {false, true}) {
    SCOPED_TRACE(byParent ? "its parent deactivated" : "the popup deactivated");
    MakePopup();
    popup->Show();
    popup->Hide(Finish("first"));
    Seconds(0.25f);
    (byParent ? canvasObject() : &popup->gameObject())->SetActive(false);
    EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide", "hided", "first"}));
    canvasObject()->SetActive(true);
    // Reactivating the canvas must not bring the popup back, so the close has to switch off the
    // popup's own object even when only its parent was deactivated.
    EXPECT_FALSE(Shown());
    Seconds(1);

    log.clear();
    popup->Show();
    popup->Hide(Finish("second"));
    Seconds(kClose);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide", "hided", "second"}));
    engine::GameObject::Destroy(&popup->gameObject());
    // A frame passes after the destruction and the log is emptied, so the second round starts with
    // a new popup and no old entries.
    HeadlessBackend::Step(kFrame);
    log.clear();
  }
}

// Unlike a deactivation, a destruction drops the rest of the close: neither hided nor the callback
// comes. The canvas is destroyed in the last round because MakePopup needs it as the parent.
TEST_F(Popups, CloseEndsWithThePopupsObject) {
  for (bool withParent : {false, true}) {
    SCOPED_TRACE(withParent ? "the parent destroyed" : "the popup destroyed");
    log.clear();
    MakePopup();
    popup->Show();
    popup->Hide(Finish("finish"));
    engine::GameObject::Destroy(withParent ? canvasObject() : &popup->gameObject());
    HeadlessBackend::StepSeconds(1, kFrame);
    EXPECT_EQ(log, (Log{"opened", "TestPopup::Hide", "beginHide"}));
  }
}

TEST_F(Popups, DurationsAndContainerComeFromTheClipsAndTheAnimatedObject) {
  MakePopup();
  EXPECT_EQ(popup->OpenDuration(), kOpen);
  EXPECT_EQ(popup->CloseDuration(), kClose);
  // The expected container is the first child by position, not one found by name, so the order in
  // which children are created matters.
  EXPECT_EQ(popup->Container(), &popup->gameObject().GetChild(0)->transform());
}

TEST_F(Popups, PopupWithoutClipsClosesInTheNextFrame) {
  MakePopup();
  popup->popupInAnimationClip.reset();
  popup->popupOutAnimationClip.reset();
  popup->anim.reset();
  popup->Show();
  popup->Hide(Finish("finish"));
  // Even with no clip to wait for, the close does not end inside Hide; the popup stays active
  // until the next frame, and the callback comes after that.
  EXPECT_TRUE(Shown());
  HeadlessBackend::Step(kFrame);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(popup->OpenDuration(), 0);
  EXPECT_EQ(popup->Container(), nullptr);
  EXPECT_EQ(log.back(), "finish");
}

}  // namespace
