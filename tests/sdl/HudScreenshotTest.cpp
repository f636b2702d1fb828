// The main scene with its HUD drawn through the offscreen surface at
// 1080 x 1920: the HUD at levels 1, 5 and 12, the win popup with its
// multiplier, the lose popup and the coins flying into their counter. Each
// frame is written to hud_*.png; the checks look for the pieces where a
// player would see them (not pixel by pixel).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/hud/MainHud.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "content/services/AdvertServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "screens/views/CoinInfoView.h"
#include "screens/views/UIProcessUnlockBG.h"
#include "framework/core/KitTime.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "platform/AdView.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"
#include "services/facade/KitSDK.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/WinLosePopup.h"

namespace {

using namespace engine;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;
using Game::Battle::Team;

// Each Step moves the game on by this fixed slice, so waits are counted in frames and not in real
// time.
constexpr float kFrame = 1.0f / 60;
// SetUp gives Screen the same size as the offscreen surface, and the y flips below use kHeight, so
// rectangles from the camera and from the draw list can be compared directly.
constexpr int kWidth = 1080, kHeight = 1920;

using testing_support::ArtifactsDir;

class HudScreenshot : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The generator starts from the same state for each test, so that what is drawn at random can
    // repeat from run to run.
    Random::InitState(5);
    Screen::SetResolution(kWidth, kHeight);
    platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";
    // The loader gets Step as a callback to run frames with. The wrapper is needed because a fatal
    // failure inside a helper returns from that helper alone; here it ends SetUp as well.
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));
  }

  // Writes a record, builds the board and the HUD on it, and steps until the level manager reports
  // the level as set up. The half second at the end lets the scene settle before a test looks at
  // it.
  void Start(int level, double coin, int gem, std::vector<LevelCellData> cells) {
    GameData record = GameData::CreateGameData();
    record.level = level;
    record.coin = coin;
    record.gem = gem;
    record.characters = std::move(cells);
    // One background id for each ten levels passed, from 2 up: level 12 gives 11 / 10 + 1 = 2 and
    // adds id 2, while levels 1 to 10 give 1 and add nothing.
    for (int id = 2; id <= (level - 1) / 10 + 1; ++id) record.galleryBG.push_back(id);
    // The free gem of the hour just taken: the daily reward stays closed.
    record.lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime();
    // The record is saved and loaded again before anything is built, so the board and the HUD
    // start from this data.
    GameData::Save(record);
    GameData::Load();
    Content::BuildSceneEventSystem();
    board = Content::BuildMainBoard();
    bool ready = false;
    // Added before the HUD is built and before a frame runs, or the event could pass unheard and
    // the wait below would run out.
    const auto token = board.manager->OnInitLevel.Add([&ready] { ready = true; });
    scene = Content::BuildMainHud(board);
    // At most 600 frames, ten seconds of game time, so a level that does not get ready fails the
    // test and does not hang it.
    for (int i = 0; i < 600 && !ready; ++i) Step();
    // The handler holds a reference to the local flag, so it has to go before Start returns; a
    // later level set-up would otherwise write to a dead variable.
    board.manager->OnInitLevel.Remove(token);
    ASSERT_TRUE(ready);
    Seconds(0.5f);
  }

  // The frame drawn offscreen and written to hud_<name>.png; its draw list.
  DrawList Snapshot(const std::string& name) {
    // The list is built once, then both drawn and returned, so the checks read the same commands
    // that made the picture.
    DrawList list = DrawListBuilder::Build();
    SdlOffscreen surface(kWidth, kHeight);
    EXPECT_TRUE(surface.ok());
    surface.Draw(list);
    EXPECT_TRUE(surface.SavePng(ArtifactsDir() / ("hud_" + name + ".png")));
    return list;
  }

  // The object's picture is in the frame, at the object's place on the
  // screen (to a pixel or two) and in front of the battlefield.
  ::testing::AssertionResult DrawnAt(const DrawList& list, const GameObject& object) const {
    const auto* image = object.GetComponent<Image>();
    if (!image || !image->sprite()) return ::testing::AssertionFailure() << object.name() << " has no picture";
    Vector3 corners[4];
    object.GetComponent<RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 are the opposite ends of the rectangle, bottom left and top right, which is
    // enough for its place and size.
    const Vector3 a = board.camera->WorldToScreenPoint(corners[0]), b = board.camera->WorldToScreenPoint(corners[2]);
    // Screen y grows upward and the draw list's y downward, so the top edge becomes the origin: a
    // top at 400 turns into 1920 - 400 = 1520.
    const Rect want{a.x, kHeight - b.y, b.x - a.x, b.y - a.y};
    for (const DrawCommand& cmd : list.commands) {
      if (cmd.kind != DrawCommand::Kind::Shape || cmd.sprite != image->sprite()) continue;
      const Rect got = cmd.Bounds();
      // A command with the right sprite in another place does not fail the check; the search goes
      // on, since the same picture may be drawn more than once.
      if (std::abs(got.x - want.x) < 2 && std::abs(got.y - want.y) < 2 && std::abs(got.width - want.width) < 2 &&
          std::abs(got.height - want.height) < 2) {
        return ::testing::AssertionSuccess();
      }
    }
    return ::testing::AssertionFailure() << object.name() << " (" << image->sprite()->path << ") is not drawn at "
                                         << want.x << "," << want.y;
  }
  // An object's rectangle in raster pixels (y down).
  Rect ScreenRect(const GameObject& object) const {
    Vector3 corners[4];
    object.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    // Without a view camera the corners are taken as screen pixels already, and only the y flip is
    // left to do.
    const Camera* camera = canvas ? canvas->viewCamera() : nullptr;
    const Vector3 a = camera ? camera->WorldToScreenPoint(corners[0]) : corners[0];
    const Vector3 b = camera ? camera->WorldToScreenPoint(corners[2]) : corners[2];
    return {a.x, kHeight - b.y, b.x - a.x, b.y - a.y};
  }
  static int CountDrawn(const DrawList& list, const std::string& path) {
    int n = 0;
    // The comparison adds 1 or 0. It goes by path, so separate sprite objects with the same
    // picture count together.
    for (const DrawCommand& cmd : list.commands) n += cmd.kind == DrawCommand::Kind::Shape && cmd.sprite && cmd.sprite->path == path;
    return n;
  }

  // The end of a fight as the level manager reports it, then the popup shown.
  void EndFight(Team winner) {
    // Raising the event directly ends the level without a fight being played.
    board.manager->OnLastAlive.Invoke(winner);
    // 1.5 s and six more frames, 96 steps in all, before the popup has to be active.
    Seconds(1.5f + 6 * kFrame);
    ASSERT_TRUE(scene.resultPopup->gameObject().activeSelf());
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    // The added 0.5 rounds to the nearest frame: 0.7 s is 42 steps, even if the division comes out
    // slightly below 42.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) Step();
  }

  Content::MainBoard board;
  Content::MainHud scene;
};

struct HudCase {
  // Used both as the picture's name and as the test's suffix, so it may hold letters, digits and
  // underscores only, as GoogleTest asks.
  const char* name;
  int level;
  double coin;
  int gem;
  std::vector<LevelCellData> board;
};

class HudAtLevel : public HudScreenshot, public testing::WithParamInterface<HudCase> {};

TEST_P(HudAtLevel, ShowsItsButtonsAroundTheBoard) {
  const HudCase& c = GetParam();
  Start(c.level, c.coin, c.gem, c.board);
  auto* hud = scene.controller;
  const DrawList frame = Snapshot(c.name);
  EXPECT_TRUE(DrawnAt(frame, hud->btn_start->gameObject()));
  EXPECT_TRUE(DrawnAt(frame, hud->coinInfoView->gameObject()));
  // DrawnAt needs an Image on the object, so the check is made on the parent of the level text and
  // not on the text.
  EXPECT_TRUE(DrawnAt(frame, *hud->txt_level->gameObject().parent()));
  // Which of the buy buttons show depends on the state of the level, so the hidden ones are passed
  // over. The list holds the members' addresses and copies none of them.
  for (const auto* buy : {&hud->btn_melee, &hud->btn_melee_ads, &hud->btn_range, &hud->btn_range_ads}) {
    if ((*buy)->gameObject().activeInHierarchy()) {
      EXPECT_TRUE(DrawnAt(frame, (*buy)->gameObject()));
    }
  }
  for (const auto& dot : hud->processUnlockBG->lstImgLevel) {
    if (dot->gameObject().activeInHierarchy()) {
      EXPECT_TRUE(DrawnAt(frame, dot->gameObject()));
    }
  }
  // The band's two thumbnails are the backgrounds' own pictures.
  EXPECT_EQ(hud->processUnlockBG->img_Start->sprite()->path,
            "BackgroundAvatar/newEnvironment" + std::to_string((c.level - 1) / 10 + 1));
  EXPECT_TRUE(DrawnAt(frame, hud->processUnlockBG->img_End->gameObject()));
}

// Levels 1 and 5 lie in the first ten and expect the thumbnail newEnvironment1; level 12 gives 11
// / 10 + 1 = 2 and expects newEnvironment2.
INSTANTIATE_TEST_SUITE_P(
    Levels, HudAtLevel,
    testing::Values(HudCase{"level_1", 1, 500, 0, {{2, 0, 100}, {1, 0, 1}}},
                    HudCase{"level_5", 5, 1240, 12, {{2, 0, 101}, {1, 0, 1}, {3, 0, 2}, {2, 1, 100}, {0, 2, 100}}},
                    HudCase{"level_12", 12, 0, 48,
                            {{2, 0, 104}, {1, 0, 5}, {3, 0, 5}, {0, 1, 103}, {4, 1, 4}, {2, 2, 102}, {1, 2, 3}}}),
    [](const testing::TestParamInfo<HudCase>& info) { return std::string(info.param.name); });

TEST_F(HudScreenshot, TheWinPopupWithItsMultiplier) {
  Start(12, 3400, 48, {{2, 0, 104}, {1, 0, 5}, {3, 0, 5}, {2, 2, 102}});
  EndFight(Team::Player);
  // These 42 frames follow the 96 of EndFight, so the picture is taken 138 frames after the win. A
  // change to either wait moves the arrow in it.
  Seconds(0.7f);  // the arrow past x5, the confetti falling
  WinLosePopup* popup = scene.resultPopup;
  const DrawList frame = Snapshot("win_popup");
  EXPECT_TRUE(DrawnAt(frame, *popup->bannerWin.get()));
  EXPECT_FALSE(popup->bannerLoser->activeSelf());
  EXPECT_TRUE(DrawnAt(frame, popup->btn_ClaimReward->gameObject()));
  EXPECT_TRUE(DrawnAt(frame, popup->arrow->gameObject()));
  EXPECT_TRUE(popup->gemContainer->activeSelf()) << "the gems of the win beside the coins";
  EXPECT_FALSE(popup->txt_coinClaimAds->text().empty());
}

// With the advert services running: the banner at the bottom and the medium
// rectangle in the middle of the screen while the popup shows. The bar and
// both buttons stay clear of both adverts.
TEST_F(HudScreenshot, TheWinPopupAroundTheAdverts) {
  auto& m = platform::ServiceSettings::Current().mediation;
  // The settings are changed before Init starts the services, and the short latencies let the
  // adverts load within the waits below.
  m.units.clear();
  m.initLatency = 0.1f;
  m.loadLatency = 0.2f;
  m.interstitialSeconds = 1;
  Content::BuildMediationManager()->Init();
  Start(12, 3400, 48, {{2, 0, 104}, {1, 0, 5}, {3, 0, 5}, {2, 2, 102}});
  KIT::Template::Scripts::KitSDK::SetIsEnterGameUseForAdsResume(true);
  KIT::Template::Scripts::KitSDK::ShowBanner();
  // EndFight is not used here because it wants the popup active right after its wait, while here a
  // fullscreen advert may have to be closed first.
  board.manager->OnLastAlive.Invoke(Team::Player);
  Seconds(1.6f);
  if (platform::FullscreenAdvert* advert = platform::MediationClient::Instance().Showing()) {
    // Longer than the one second set in interstitialSeconds, so the advert should accept the press
    // by then.
    Seconds(1.1f);
    ASSERT_TRUE(advert->PressClose());
  }
  Seconds(4);  // the popup up and the no-thanks button grown in
  WinLosePopup* popup = scene.resultPopup;
  ASSERT_TRUE(popup->gameObject().activeSelf());
  ASSERT_TRUE(KIT::Template::Scripts::KitSDK::IsMRECDisplayed());
  ASSERT_TRUE(KIT::Template::Scripts::KitSDK::IsBannerDisplayed());
  const DrawList frame = Snapshot("win_popup_adverts");
  std::vector<Rect> adverts;
  for (auto* view : GameObject::FindObjectsOfType<platform::AdView>()) {
    if (view->Visible()) adverts.push_back(ScreenRect(view->gameObject()));
  }
  // Exactly the banner and the rectangle. Without this check an absent advert would leave the loop
  // below with less to compare and it would still pass.
  ASSERT_EQ(adverts.size(), 2u);
  // Two rectangles are apart when one ends before the other begins on either axis. Touching edges
  // count as apart: one ending at x = 100 is clear of one starting at 100.
  const auto apart = [](const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  };
  // The arrow's parent is the bar it moves along, so both the bar and the arrow's present place
  // are tested.
  for (const GameObject* control : {&popup->btn_ClaimReward->gameObject(), &popup->btn_Nothanks->gameObject(),
                                    popup->arrow->gameObject().parent(), &popup->arrow->gameObject()}) {
    EXPECT_TRUE(DrawnAt(frame, *control));
    for (const Rect& advert : adverts) EXPECT_TRUE(apart(ScreenRect(*control), advert)) << control->name();
  }
}

TEST_F(HudScreenshot, TheLosePopup) {
  Start(8, 150, 20, {{2, 0, 103}, {1, 0, 2}});
  EndFight(Team::Enemy);
  Seconds(3.5f);  // the no-thanks link has grown in
  WinLosePopup* popup = scene.resultPopup;
  const DrawList frame = Snapshot("lose_popup");
  EXPECT_TRUE(DrawnAt(frame, *popup->bannerLoser.get()));
  EXPECT_FALSE(popup->bannerWin->activeSelf());
  EXPECT_TRUE(DrawnAt(frame, popup->btn_Nothanks->gameObject())) << "grown in after 3 s";
  EXPECT_TRUE(popup->coinGemContainer->activeSelf());
}

TEST_F(HudScreenshot, CoinsFlyingIntoTheCounter) {
  Start(8, 150, 20, {{2, 0, 103}, {1, 0, 2}});
  EndFight(Team::Enemy);
  Seconds(3.5f);
  // Calls the button's handler directly, so this test does not depend on a tap reaching the
  // button.
  scene.resultPopup->HandleNoThanks();
  Seconds(0.55f);  // the coins have turned toward the counter
  auto* coins = scene.controller->fx_coin.get();
  // Checked before the frame is taken: the full number of particles must still be in flight, or
  // the count of drawn pictures would mean little.
  ASSERT_EQ(coins->particleCount(), Game::Battle::GameUIController::COIN_PARTICLES);
  const DrawList frame = Snapshot("coins_flying");
  // At least, not exactly, because CountDrawn goes by path and would also count another shape that
  // shows the same coin picture.
  EXPECT_GE(CountDrawn(frame, coins->sprite->path), Game::Battle::GameUIController::COIN_PARTICLES);
}

}  // namespace
