// The authored popups and the band bar, tapped through the event system as
// a player would on a 1080 x 1920 screen: each popup is built inactive and
// wired, its buttons take the taps over their pictures and captions, and
// each tap does what the popup's button is for.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/popups/DailyRewardPopupContent.h"
#include "content/popups/NewBGPopupContent.h"
#include "content/popups/NewCharacterPopupContent.h"
#include "content/popups/RatePopupContent.h"
#include "content/popups/SettingPopupContent.h"
#include "content/ui/SceneEventSystem.h"
#include "content/views/UIProcessUnlockBGContent.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/KitSetting.h"
#include "framework/core/KitTime.h"
#include "framework/screen/KitScaleCanvas.h"
#include "framework/ui/KitButton.h"
#include "game/config/CharacterConfig.h"
#include "game/data/GameData.h"
#include "screens/views/DailyRewardAdsItemView.h"

namespace {

using engine::GameObject;
using engine::HeadlessBackend;
using GameData = KIT::Template::Scripts::GameData;
using namespace std::chrono_literals;

// Runs each popup on a fresh canvas with the loaded configs and save. Popups are driven by screen
// taps, not by calling their handlers, so a button covered by another graphic fails its test.
class PopupContent : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Preferences::Bind(nullptr);
    // Fixes the pixel space of the taps; the literal point used for a tap beside the popup relies
    // on it.
    engine::Screen::SetResolution(1080, 1920);
    // The clock gives the same moment at every call, so daily rewards and timers don't depend on
    // when the tests run. It is set before the save is loaded.
    KIT::KitTime::SetClock([] { return KIT::DateTime(std::chrono::local_days{2024y / 3 / 10} + 10h); });
    // Loading takes frames, so the loader is given a way to step the run. The wrapper makes a
    // failure inside it stop SetUp too.
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([] { HeadlessBackend::Step(); }));
    GameData::Load();
    // Taken from the fixed clock, so the save counts as last played at the test's own present.
    GameData::Instance()->lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
    // A known starting state, which the settings test switches off and on again.
    KIT::KitSetting::SetPlaySound(true);
    Content::BuildSceneEventSystem();
    canvas = GameObject::Create("PopupCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<KIT::KitScaleCanvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // One frame for the canvas to settle before a popup is built on it.
    HeadlessBackend::Step();
  }
  void TearDown() override {
    // The clock is static and outlives the fixture, so it is reset here or later tests would run
    // on the frozen time.
    KIT::KitTime::SetClock(nullptr);
    RuntimeTest::TearDown();
  }

  // A tap on the middle of the object's rectangle.
  static void Tap(const engine::Component* target) {
    engine::Vector3 c[4];
    // Corners 0 and 2 are opposite each other, so their average is the centre: (440, 900) and
    // (640, 1020) give (540, 960).
    engine::RectTransform::Of(target->gameObject())->GetWorldCorners(c);
    Tap(engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  }
  static void Tap(engine::Vector2 p) {
    HeadlessBackend::TouchDown(p);
    // The press and the release each get a frame, so the event system sees both.
    HeadlessBackend::Step();
    HeadlessBackend::TouchUp(p);
    HeadlessBackend::Step();
  }
  static void Open(Game::Scripts::BasePopup& popup) {
    // Holds for a reopened popup as well: its earlier close must have left it inactive.
    EXPECT_FALSE(popup.gameObject().activeSelf()) << "built hidden";
    popup.Show();
    // Half a second lets the opening finish before the first tap.
    HeadlessBackend::StepSeconds(0.5f);
  }
  // Closes nothing itself: it gives a close already begun by a tap half a second, then reports
  // whether the popup is gone.
  static bool ClosesAfter(Game::Scripts::BasePopup& popup) {
    HeadlessBackend::StepSeconds(0.5f);
    return !popup.gameObject().activeSelf();
  }

  GameObject* canvas = nullptr;
};

TEST_F(PopupContent, TheDailyRewardPopupPaysTheFreeGemAndCloses) {
  DailyRewardPopup* popup = Content::BuildDailyRewardPopup(*canvas);
  // Fatal, because the third view is indexed below.
  ASSERT_EQ(popup->itemViews.size(), 4u);
  std::vector<int> gems;
  popup->OnClaimGem.Add([&](int gem) { gems.push_back(gem); });
  Open(*popup);
  EXPECT_EQ(popup->itemViews[2]->txt_quantity->text(), "7");
  Tap(popup->btn_claim_free.get());
  EXPECT_EQ(gems, std::vector<int>{1});
  EXPECT_EQ(popup->txt_free_interval_time->text(), "59:59");
  // The list still holds the single claim afterwards, so the second tap paid nothing.
  Tap(popup->btn_claim_free.get());  // disabled now
  EXPECT_EQ(gems, std::vector<int>{1});
  Tap(popup->btn_close.get());
  EXPECT_TRUE(ClosesAfter(*popup));
}

TEST_F(PopupContent, TheSettingsPopupSwitchesTheSoundAndContinues) {
  SettingPopup* popup = Content::BuildSettingPopup(*canvas);
  Open(*popup);
  // Each button stands for the current state and switches away from it: tapping the on button
  // turns the sound off, and the off button brings it back.
  Tap(popup->btn_SoundOn.get());
  EXPECT_FALSE(KIT::KitSetting::CanPlaySound());
  Tap(popup->btn_SoundOff.get());
  EXPECT_TRUE(KIT::KitSetting::CanPlaySound());
  Tap(popup->btn_Continue.get());
  EXPECT_TRUE(ClosesAfter(*popup));
  // Opens the same popup again rather than a new one, which also checks that it can be reused
  // after closing.
  Open(*popup);
  Tap(engine::Vector2{40, 40});
  EXPECT_TRUE(ClosesAfter(*popup)) << "a tap beside the popup closes it";
}

TEST_F(PopupContent, TheAnnouncementsAndThePromptCloseByTheirButtons) {
  RatePopup* rate = Content::BuildRatePopup(*canvas);
  Open(*rate);
  Tap(rate->btn_no.get());
  EXPECT_TRUE(ClosesAfter(*rate));

  NewBGPopup* background = Content::BuildNewBGPopup(*canvas);
  // The content is set before the popup is shown, and likewise for the fighter popup below.
  background->Init(2);
  Open(*background);
  Tap(background->btn_Claim.get());
  EXPECT_TRUE(ClosesAfter(*background));

  NewCharacterPopup* fighter = Content::BuildNewCharacterPopup(*canvas);
  Game::Config::CharacterConfig::CharacterData data;
  // Fatal, since data would stay unfilled if the config had no fighter 2 and the name check would
  // then compare blanks.
  ASSERT_TRUE(KIT::KitConfigManager::Get<Game::Config::CharacterConfig>()->FindCharacter(2, data));
  fighter->Init(data);
  Open(*fighter);
  EXPECT_EQ(fighter->txt_Name->text(), data.name);
  Tap(fighter->btn_Cool.get());
  EXPECT_TRUE(ClosesAfter(*fighter));
}

TEST_F(PopupContent, TheBandBarHasTenDots) {
  UIProcessUnlockBG* bar = Content::BuildUIProcessUnlockBG(*canvas, {0, 700});
  ASSERT_EQ(bar->lstImgLevel.size(), 10u);
  bar->Init(7);
  int shown = 0;
  // An active dot adds 1 and an inactive one 0, so Init(7) must leave seven of the ten dots
  // showing.
  for (const auto& dot : bar->lstImgLevel) shown += dot->gameObject().activeSelf();
  EXPECT_EQ(shown, 7);
}

}  // namespace
