// The main scene and every popup on phones and a tablet of five shapes, the
// tall ones with a notch at the top and a home bar at the bottom, at the
// density the game gives a screen of that shape (ScreenDensity.h), with the
// advert services running (the banner under the HUD, the medium rectangle
// with the popups that make room for it). Each view is drawn through the
// offscreen surface and kept as screens_<width>x<height>_<view>.png; the
// checks are made on the laid-out rectangles (LayoutAudit.h): nothing cut
// off, no sibling controls or texts overlapping, every control inside the
// safe area; and the HUD's controls clear of the board's cells and of the
// adverts. The popups of the HUD's buttons are opened by taps on them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "LayoutAudit.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/hud/MainHud.h"
#include "content/services/AdvertServices.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/ScreenDensity.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/KitTime.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/config/CharacterConfig.h"
#include "game/data/GameData.h"
#include "platform/AdView.h"
#include "platform/ConsentService.h"
#include "platform/ReviewFlow.h"
#include "platform/ServiceDialog.h"
#include "platform/ServiceSettings.h"
#include "platform/StoreClient.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/ChestPopup.h"
#include "screens/popups/DailyRewardPopup.h"
#include "screens/popups/MyCardsPopup.h"
#include "screens/popups/NewBGPopup.h"
#include "screens/popups/NewCharacterPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SummonPopup.h"
#include "screens/popups/WinLosePopup.h"
#include "screens/views/ChestManager.h"
#include "services/facade/KitSDK.h"
#include "services/sdk/AnalyticsManager.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;
using Game::Battle::GameUIController;
using Game::Battle::Team;
using KIT::Template::Scripts::KitSDK;

constexpr float kFrame = 1.0f / 60;
// The board: 5 columns of 1.04 and 6 rows of 1.08 world units on the origin.
constexpr float kBoardHalfWidth = 2.6f, kBoardHalfHeight = 3.24f;

using testing_support::ArtifactsDir;

struct Shape {
  const char* name;
  int width, height;
  int notch, homeBar;  // pixels kept free at the top and at the bottom
};
void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class ManyScreens : public testing_support::RuntimeTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    const Shape& shape = GetParam();
    Random::InitState(5);
    Screen::SetResolution(shape.width, shape.height);
    Screen::SetDpi(ScreenDensity(shape.width, shape.height));
    Screen::SetSafeArea({0, static_cast<float>(shape.homeBar), static_cast<float>(shape.width),
                         static_cast<float>(shape.height - shape.notch - shape.homeBar)});
    KIT::KitTime::SetClock([] { return KIT::DateTime(std::chrono::local_days{2024y / 3 / 10} + 21h + 14min); });
    auto& settings = platform::ServiceSettings::Current();
    settings.analytics.dependencyStatus = "Missing";
    settings.mediation.units.clear();  // every house unit fills
    settings.mediation.initLatency = 0.1f;
    settings.mediation.loadLatency = 0.2f;
    for (const char* key : {"show_banner_max", "show_mrec_MAX", "mediation_enable_ad", "enable_gem", "enable_daily",
                            "rating_popup"}) {
      Preferences::SetInt(key, 1);
    }
    Preferences::SetInt("level_show_banner", 1);
    Preferences::SetInt("level_show_inter", 1000);  // no interstitial over the result popups
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));

    GameData record = GameData::CreateGameData();
    record.level = 12;
    record.coin = 3400;
    record.gem = 48;
    record.galleryBG = {2};
    record.galleryCharacter = {0, 1, 2, 3, 100, 101, 102, 103, 104};
    record.characters = {{2, 0, 104}, {1, 0, 5}, {3, 0, 5}, {0, 1, 103}, {4, 1, 4}, {2, 2, 102}, {1, 2, 3}};
    record.lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
    record.lastTimeClaimedFreeDailyReward = record.lastPlayingUnixTime;
    GameData::Save(record);
    GameData::Load();
    VelquorSDK::AnalyticsManager::Instance();
    Content::BuildMediationManager()->Init();
    Content::BuildSceneEventSystem();
    board = Content::BuildMainBoard();
    // A member: later set-ups of the level (after the result popup) call it too.
    board.manager->OnInitLevel.Add([this] { levelReady = true; });
    scene = Content::BuildMainHud(board);
    hud = scene.controller;
    for (int i = 0; i < 600 && !levelReady; ++i) Step();
    ASSERT_TRUE(levelReady);
    KitSDK::SetIsEnterGameUseForAdsResume(true);
    KitSDK::ShowBanner();
    Seconds(1);
    ASSERT_TRUE(KitSDK::IsBannerDisplayed());
  }
  void TearDown() override {
    KIT::KitTime::SetClock(nullptr);
    RuntimeTest::TearDown();
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) Step();
  }

  // A finger on the middle of the object's rectangle.
  static void Tap(const GameObject& object) {
    Canvas::ForceUpdateCanvases();
    const Rect r = layout_audit::ScreenRect(*object.GetComponent<RectTransform>());
    const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    HeadlessBackend::TouchDown(at);
    Step();
    HeadlessBackend::TouchUp(at);
    Step();
  }

  static Rect ScreenArea() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  }
  Rect BoardArea() const {
    const Vector3 a = board.camera->WorldToScreenPoint({-kBoardHalfWidth, -kBoardHalfHeight, 0});
    const Vector3 b = board.camera->WorldToScreenPoint({kBoardHalfWidth, kBoardHalfHeight, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  static std::vector<Rect> Adverts() {
    std::vector<Rect> shown;
    for (auto* view : GameObject::FindObjectsOfType<platform::AdView>()) {
      if (view->Visible() && view->Creative()) shown.push_back(layout_audit::ScreenRect(*RectTransform::Of(*view->Creative())));
    }
    return shown;
  }
  static std::string RootName(const GameObject& object) {
    const GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return root->name();
  }

  // Draws the view, keeps its picture and checks its layout: the audit's
  // rules; the controls of the HUD and the popups clear of the adverts; and,
  // with `overBoard`, the HUD's controls clear of the board's cells.
  void Check(const std::string& view, bool overBoard = false) {
    SCOPED_TRACE(view);
    Canvas::ForceUpdateCanvases();
    const DrawList list = DrawListBuilder::Build();
    SdlOffscreen surface(Screen::width(), Screen::height());
    ASSERT_TRUE(surface.ok());
    surface.Draw(list);
    const Shape& shape = GetParam();
    const std::string file = "screens_" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "_" + view;
    EXPECT_TRUE(surface.SavePng(ArtifactsDir() / (file + ".png")));

    for (const std::string& fault : layout_audit::Audit(ScreenArea(), Screen::safeArea())) ADD_FAILURE() << fault;
    const std::vector<Rect> adverts = Adverts();
    for (const layout_audit::Element& e : layout_audit::ShownElements()) {
      const bool overEverything = e.rect.width >= Screen::width() - 1 && e.rect.height >= Screen::height() - 1;
      if (!e.control || overEverything) continue;
      const std::string root = RootName(*e.object);
      if (root != "HudCanvas" && root != "ResourcesCanvas" && root != "PopupCanvas") continue;
      // Under an open popup the HUD is covered by its mask.
      if (root != "PopupCanvas" && hud->IsAnyPopupActive()) continue;
      for (const Rect& advert : adverts) {
        EXPECT_FALSE(layout_audit::Overlap(e.rect, advert)) << layout_audit::PathOf(*e.object) << " under an advert";
      }
      if (overBoard && root != "PopupCanvas") {
        EXPECT_FALSE(layout_audit::Overlap(e.rect, BoardArea())) << layout_audit::PathOf(*e.object) << " over the board";
      }
    }
  }

  // Opens a popup (by `open`), checks it fully open, and closes it again.
  void CheckPopup(const std::string& view, Game::Scripts::BasePopup* popup, const std::function<void()>& open) {
    ASSERT_TRUE(popup) << view;
    open();
    Seconds(popup->OpenDuration() + 0.3f);
    ASSERT_TRUE(popup->gameObject().activeSelf()) << view << " did not open";
    Check(view);
    popup->Hide(nullptr);
    Seconds(popup->CloseDuration() + 0.1f);
    ASSERT_FALSE(popup->gameObject().activeSelf()) << view << " did not close";
  }

  Content::MainBoard board;
  Content::MainHud scene;
  GameUIController* hud = nullptr;
  bool levelReady = false;
};

TEST_P(ManyScreens, TheSceneAndEveryPopupFitTheScreenAndItsSafeArea) {
  // The board with the secret box on offer.
  hud->ShowHideBtnGacha(true);
  Seconds(0.5f);
  Check("board", true);

  // The popups of the HUD's own buttons, opened by a tap on them.
  CheckPopup("settings", hud->GetPopup<SettingPopup>(), [&] { Tap(hud->btn_setting->gameObject()); });
  CheckPopup("daily_reward", hud->GetPopup<DailyRewardPopup>(), [&] { Tap(hud->btn_daily->gameObject()); });
  CheckPopup("gallery", hud->GetPopup<MyCardsPopup>(), [&] { Tap(hud->btn_MyCards->gameObject()); });
  CheckPopup("summon", hud->GetPopup<SummonPopup>(), [&] { Tap(hud->btn_summon->gameObject()); });
  // The popups the game opens by itself.
  auto* newFighter = hud->GetPopup<NewCharacterPopup>();
  CheckPopup("new_fighter", newFighter, [&] {
    Game::Config::CharacterConfig::CharacterData fighter;
    ASSERT_TRUE(KIT::KitConfigManager::Get<Game::Config::CharacterConfig>()->FindCharacter(104, fighter));
    newFighter->Init(fighter);
    newFighter->Show();
  });
  auto* newBackground = hud->GetPopup<NewBGPopup>();
  CheckPopup("new_background", newBackground, [&] { newBackground->Init(2)->Show(); });
  auto* chest = hud->GetPopup<ChestPopup>();
  CheckPopup("chest", chest, [&] { chest->Show(); });
  auto* rating = GameObject::FindObjectOfType<RatePopup>(true);
  CheckPopup("rating", rating, [&] { rating->Show(); });

  // The dialogs of the outside services over the scene.
  {
    platform::StoreClient::ProvideReviewFlow();
    platform::ReviewFlow review;
    Task<platform::ReviewFlow::Requested> flow = review.RequestReviewFlow();
    for (int i = 0; i < 300 && !flow.IsCompleted(); ++i) Step();
    ASSERT_TRUE(flow.IsCompleted());
    Task<std::string> launch = review.LaunchReviewFlow(flow.Result().info);
    for (int i = 0; i < 300 && !platform::StoreClient::Instance().ReviewPanel(); ++i) Step();
    platform::ServiceDialog* panel = platform::StoreClient::Instance().ReviewPanel();
    ASSERT_TRUE(panel);
    Seconds(0.2f);
    Check("review_panel");
    panel->Press(panel->ButtonCount() - 1);
    Seconds(0.2f);
  }
  {
    platform::ConsentService& consent = platform::ConsentService::Instance();
    consent.Update({}, [](std::optional<platform::FormError>) {});
    Seconds(0.2f);
    consent.LoadAndShowConsentFormIfRequired([](std::optional<platform::FormError>) {});
    Seconds(1);
    ASSERT_TRUE(consent.Form());
    Check("consent_form");
    consent.Form()->Press(0);
    Seconds(0.2f);
  }

  // The end of a won level: the result popup and the medium rectangle.
  WinLosePopup* result = scene.resultPopup;
  board.manager->OnLastAlive.Invoke(Team::Player);
  Seconds(5);
  ASSERT_TRUE(result->gameObject().activeSelf());
  Check("win");
  Tap(result->btn_Nothanks->gameObject());
  Seconds(2);
  ASSERT_FALSE(result->gameObject().activeSelf()) << "the win popup's no-thanks did not close it";

  // A lost one, and the chest that flies in after it and parks at the edge.
  board.manager->OnLastAlive.Invoke(Team::Enemy);
  Seconds(5);
  ASSERT_TRUE(result->gameObject().activeSelf());
  Check("lose");
  Tap(result->btn_Nothanks->gameObject());
  Seconds(ChestManager::DELAY_SECONDS + ChestManager::FLIGHT_SECONDS + 2);
  ASSERT_FALSE(result->gameObject().activeSelf()) << "the lose popup's no-thanks did not close it";
  Check("chest_parked", true);

  // A fight under way: the buy and start buttons give way to the board.
  Tap(hud->btn_start->gameObject());
  ASSERT_TRUE(board.manager->IsRunning()) << "the start button did not start the fight";
  Seconds(1.5f);
  Check("fight", true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ManyScreens,
                         testing::Values(Shape{"phone_16_9", 1080, 1920, 0, 0}, Shape{"phone_20_9", 1080, 2400, 110, 63},
                                         Shape{"small_phone", 720, 1280, 0, 0},
                                         Shape{"tall_phone", 1440, 3200, 145, 84},
                                         Shape{"tablet_4_3", 1536, 2048, 0, 0}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
