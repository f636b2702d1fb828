// The popups of the daily reward, the settings, the rating prompt and the
// two announcements, and the band bar, each drawn through the offscreen
// surface over the main board on a 1080 x 1920 screen and kept as an
// artifact (popup_*.png, band_bar_level_*.png). Checks that each draws its
// title and its controls, that the dark mask dims the board around it, and
// that the new-fighter card sits below a medium rectangle when one shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/popups/DailyRewardPopupContent.h"
#include "content/popups/NewBGPopupContent.h"
#include "content/popups/NewCharacterPopupContent.h"
#include "content/popups/RatePopupContent.h"
#include "content/popups/SettingPopupContent.h"
#include "content/services/AdvertServices.h"
#include "content/ui/SceneEventSystem.h"
#include "content/views/UIProcessUnlockBGContent.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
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
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameData.h"
#include "platform/AdView.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"
#include "services/facade/KitSDK.h"
#include "services/sdk/AnalyticsManager.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using GameData = KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::KitSDK;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = 1.0f / 60;

using testing_support::ArtifactsDir;

bool DrawsText(const DrawList& list, const std::string& text) {
  return std::any_of(list.commands.begin(), list.commands.end(),
                     [&](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Text && c.text == text; });
}

float Brightness(Color c) { return (c.r + c.g + c.b) / 3; }

class PopupScreenshots : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(5);
    Screen::SetResolution(kWidth, kHeight);
    Screen::SetDpi(440);
    KIT::KitTime::SetClock([] { return KIT::DateTime(std::chrono::local_days{2024y / 3 / 10} + 21h + 14min + 26s); });
    using namespace Game::Config;
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));
    GameData::Load();
    GameData::Instance()->lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
    KIT::KitSetting::SetPlaySound(true);
  }
  void TearDown() override {
    KIT::KitTime::SetClock(nullptr);
    RuntimeTest::TearDown();
  }

  // The board of `level` with its fighters, and the popups' canvas over it.
  void BuildScene(int level) {
    GameData& data = *GameData::Instance();
    data.level = level;
    using Cell = GameData::LevelCellData;
    data.characters = {Cell(0, 2, 103), Cell(2, 2, 105), Cell(4, 1, 102), Cell(1, 0, 4), Cell(3, 0, 6)};
    board = Content::BuildMainBoard();
    Step();
    bool ready = false;
    board.manager->OnInitLevel.Add([&ready] { ready = true; });
    board.manager->Init();
    for (int i = 0; i < 60 && !ready; ++i) Step();
    ASSERT_TRUE(ready);
    Content::BuildSceneEventSystem();
    auto* canvasObject = GameObject::Create("PopupCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetSortingOrder(100);
    canvasObject->AddComponent<KIT::KitScaleCanvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    popups = canvasObject;
    Step();
  }

  // The advert services with the medium rectangle allowed.
  void StartAdverts() {
    Preferences::SetInt("show_mrec_MAX", 1);
    Preferences::SetInt("mediation_enable_ad", 1);
    platform::ServiceSettings::Current().mediation.units.clear();  // every house unit fills
    VelquorSDK::AnalyticsManager::Instance();
    Content::BuildMediationManager()->Init();
    Seconds(2);
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i) Step();
  }

  std::unique_ptr<SdlOffscreen> Shoot(const std::string& name, DrawList& list) {
    list = DrawListBuilder::Build();
    auto surface = std::make_unique<SdlOffscreen>(kWidth, kHeight);
    EXPECT_TRUE(surface->ok());
    surface->Draw(list);
    EXPECT_TRUE(surface->SavePng(ArtifactsDir() / name));
    return surface;
  }

  // The raster rectangle (from the top-left corner) of an element.
  static Rect Raster(GameObject& object) {
    Vector3 c[4];
    RectTransform::Of(object)->GetWorldCorners(c);
    return {c[0].x, kHeight - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  // Shows the popup, lets its opening clip play, draws it and checks that
  // the mask darkens the board's corners and that `texts` are drawn.
  std::unique_ptr<SdlOffscreen> ShowAndShoot(Game::Scripts::BasePopup& popup, const std::string& file,
                                             std::initializer_list<const char*> texts) {
    popup.Show();
    Seconds(0.5f);
    DrawList list;
    auto surface = Shoot(file, list);
    for (const char* text : texts) EXPECT_TRUE(DrawsText(list, text)) << text;
    EXPECT_LT(Brightness(surface->PixelAt(20, 20)), 0.4f) << "the mask dims the board";
    return surface;
  }

  Content::MainBoard board;
  GameObject* popups = nullptr;
};

TEST_F(PopupScreenshots, TheDailyRewardPopup) {
  BuildScene(6);
  GameData& data = *GameData::Instance();
  data.dailyRewardAdsClaimedIndex = 2;
  data.lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime() - 1234;
  DailyRewardPopup* popup = Content::BuildDailyRewardPopup(*popups);
  ShowAndShoot(*popup, "popup_daily_reward.png",
               {"Daily Reward", "Free gem", "39:25", "Reset in 02:45:34", "7", "10"});

  // The morning after: everything to claim again.
  data.dailyRewardAdsClaimedIndex = 0;
  data.lastTimeClaimedFreeDailyReward = 0;
  popup->NewDay();
  Step();
  DrawList list;
  Shoot("popup_daily_reward_new_day.png", list);
  EXPECT_TRUE(DrawsText(list, "Ready!"));
}

TEST_F(PopupScreenshots, TheSettingsPopup) {
  BuildScene(12);
  SettingPopup* popup = Content::BuildSettingPopup(*popups);
  ShowAndShoot(*popup, "popup_settings.png", {"Settings", "Sound", "On", "Continue"});
  KIT::KitSetting::SetPlaySound(false);
  popup->SetStatus();
  Step();
  DrawList list;
  Shoot("popup_settings_sound_off.png", list);
  EXPECT_TRUE(DrawsText(list, "Off"));
  EXPECT_FALSE(DrawsText(list, "On"));
}

TEST_F(PopupScreenshots, TheRatingPrompt) {
  BuildScene(24);
  RatePopup* popup = Content::BuildRatePopup(*popups);
  ShowAndShoot(*popup, "popup_rate.png", {"Rate us", "Enjoying the game?", "Yes", "Later"});
}

TEST_F(PopupScreenshots, TheNewBackgroundAnnouncement) {
  BuildScene(11);
  NewBGPopup* popup = Content::BuildNewBGPopup(*popups);
  popup->Init(2);
  ShowAndShoot(*popup, "popup_new_background.png", {"New Land!", "Claim"});
}

TEST_F(PopupScreenshots, TheNewFighterAnnouncementWithAndWithoutAMediumRectangle) {
  BuildScene(8);
  StartAdverts();
  NewCharacterPopup* popup = Content::BuildNewCharacterPopup(*popups);
  Game::Config::CharacterConfig::CharacterData fighter;
  ASSERT_TRUE(KIT::KitConfigManager::Get<Game::Config::CharacterConfig>()->FindCharacter(104, fighter));
  fighter.avatarPath = "Sprites/Avatars/big/Melee_04";  // the art kit's avatar
  popup->Init(fighter);
  ShowAndShoot(*popup, "popup_new_fighter_mrec.png", {"New Fighter!", fighter.name.c_str(), "Cool!"});
  ASSERT_TRUE(KitSDK::IsMRECDisplayed());
  platform::AdView* mrec = platform::MediationClient::Instance().View("house_mrec");
  ASSERT_TRUE(mrec && mrec->Visible());
  // The advert's bottom edge stands above the name, the stats and the button.
  const Rect advert = Raster(*mrec->Creative());
  const Rect name = Raster(popup->txt_Name->gameObject());
  EXPECT_GT(name.y, advert.y + advert.height) << "the name is below the medium rectangle";

  popup->Hide(nullptr);
  Seconds(0.5f);
  ASSERT_FALSE(KitSDK::IsMRECDisplayed());
  Preferences::SetInt("show_mrec_MAX", 0);
  popup->Init(fighter);
  ShowAndShoot(*popup, "popup_new_fighter.png", {"New Fighter!", "Cool!"});
  EXPECT_FALSE(KitSDK::IsMRECDisplayed());
  EXPECT_NEAR(Raster(popup->content->gameObject()).y + Raster(popup->content->gameObject()).height / 2, kHeight / 2, 1);
}

// The band bar where the HUD puts it, under the counters: at levels 1, 10
// and 11 (a new band).
class BandBarScreenshots : public PopupScreenshots, public testing::WithParamInterface<int> {};

TEST_P(BandBarScreenshots, DrawsTheLevelsOfTheBand) {
  const int level = GetParam();
  BuildScene(level);
  UIProcessUnlockBG* bar = Content::BuildUIProcessUnlockBG(*popups, {0, 590});
  bar->Init(level);
  Step();
  DrawList list;
  Shoot("band_bar_level_" + std::to_string(level) + ".png", list);
  EXPECT_EQ(bar->bgDataStart.id, level == 11 ? 2 : 1);
  EXPECT_EQ(bar->bgDataEnd.id, level == 11 ? 3 : 2);
  EXPECT_TRUE(bar->img_Start->sprite() && bar->img_End->sprite());
}

INSTANTIATE_TEST_SUITE_P(Levels, BandBarScreenshots, testing::Values(1, 10, 11));

}  // namespace
