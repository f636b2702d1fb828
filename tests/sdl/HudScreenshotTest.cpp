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
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "screens/views/CoinInfoView.h"
#include "framework/core/KitConfigManager.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameData.h"
#include "platform/ServiceSettings.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/WinLosePopup.h"

namespace {

using namespace engine;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;
using Game::Battle::Team;

constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1080, kHeight = 1920;

std::filesystem::path ArtifactsDir() {
  const char* env = std::getenv("MF_ARTIFACTS_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "artifacts";
}

class HudScreenshot : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(5);
    Screen::SetResolution(kWidth, kHeight);
    platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";
    using namespace Game::Config;
    Task<> load = KIT::KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
        {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
    for (int i = 0; i < 10 && !load.IsCompleted(); ++i) Step();
    ASSERT_TRUE(load.IsCompleted());
    load.Result();
  }

  void Start(int level, double coin, int gem, std::vector<LevelCellData> cells) {
    GameData record = GameData::CreateGameData();
    record.level = level;
    record.coin = coin;
    record.gem = gem;
    record.characters = std::move(cells);
    for (int id = 2; id <= (level - 1) / 10 + 1; ++id) record.galleryBG.push_back(id);
    GameData::Save(record);
    GameData::Load();
    Content::BuildSceneEventSystem();
    board = Content::BuildMainBoard();
    bool ready = false;
    board.manager->OnInitLevel.Add([&ready] { ready = true; });
    scene = Content::BuildMainHud(board);
    for (int i = 0; i < 600 && !ready; ++i) Step();
    ASSERT_TRUE(ready);
    Seconds(0.5f);
  }

  std::unique_ptr<SdlOffscreen> Snapshot(const std::string& name) {
    auto surface = std::make_unique<SdlOffscreen>(kWidth, kHeight);
    EXPECT_TRUE(surface->ok());
    surface->Draw(DrawListBuilder::Build());
    EXPECT_TRUE(surface->SavePng(ArtifactsDir() / ("hud_" + name + ".png")));
    return surface;
  }

  // The raster pixel at a point of an interface object's rectangle, in
  // fractions of it from its bottom-left corner (clear of its writing).
  Color ColourAt(const SdlOffscreen& surface, const GameObject& object, float fx, float fy = 0.5f) const {
    Vector3 corners[4];
    object.GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector3 span = corners[2] - corners[0];
    const Vector3 at = corners[0] + Vector3(span.x * fx, span.y * fy, 0);
    const Vector3 screen = board.camera->WorldToScreenPoint(at);
    return surface.PixelAt(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
  }

  // The end of a fight as the level manager reports it, then the popup shown.
  void EndFight(Team winner) {
    board.manager->OnLastAlive.Invoke(winner);
    Seconds(1.5f + 6 * kFrame);
    ASSERT_TRUE(scene.resultPopup->gameObject().activeSelf());
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) Step();
  }
  static bool Greenish(Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
  static bool Orange(Color c) { return c.r > 0.85f && c.g > 0.45f && c.g < 0.8f && c.b < 0.35f; }
  static bool Dark(Color c) { return c.r + c.g + c.b < 0.9f; }

  Content::MainBoard board;
  Content::MainHud scene;
};

struct HudCase {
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
  const auto surface = Snapshot(c.name);
  EXPECT_TRUE(Greenish(ColourAt(*surface, hud->btn_start->gameObject(), 0.1f))) << "the FIGHT! button";
  EXPECT_TRUE(Dark(ColourAt(*surface, hud->coinInfoView->gameObject(), 0.9f))) << "the coin counter's pill";
  EXPECT_TRUE(Orange(ColourAt(*surface, *hud->txt_level->gameObject().parent(), 0.08f))) << "the level plate";
  const auto* buy = hud->btn_melee->gameObject().activeInHierarchy() ? hud->btn_melee.get() : hud->btn_melee_ads.get();
  EXPECT_FALSE(Greenish(ColourAt(*surface, buy->gameObject(), 0.1f))) << "a buy button beside FIGHT!";
}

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
  Seconds(0.7f);  // the arrow past x5, the confetti falling
  WinLosePopup* popup = scene.resultPopup;
  const auto surface = Snapshot("win_popup");
  EXPECT_TRUE(Orange(ColourAt(*surface, *popup->bannerWin.get(), 0.12f, 0.55f))) << "the gold ribbon";
  EXPECT_TRUE(Greenish(ColourAt(*surface, popup->btn_ClaimReward->gameObject(), 0.06f))) << "the advert button";
  EXPECT_FALSE(popup->txt_coinClaimAds->text().empty());
}

TEST_F(HudScreenshot, TheLosePopup) {
  Start(8, 150, 20, {{2, 0, 103}, {1, 0, 2}});
  EndFight(Team::Enemy);
  Seconds(3.5f);  // the no-thanks link has grown in
  WinLosePopup* popup = scene.resultPopup;
  const auto surface = Snapshot("lose_popup");
  const Color ribbon = ColourAt(*surface, *popup->bannerLoser.get(), 0.12f, 0.55f);
  EXPECT_FALSE(Orange(ribbon)) << "a slate ribbon, not the gold one";
  EXPECT_GT(ribbon.b, ribbon.r);
}

TEST_F(HudScreenshot, CoinsFlyingIntoTheCounter) {
  Start(8, 150, 20, {{2, 0, 103}, {1, 0, 2}});
  EndFight(Team::Enemy);
  Seconds(3.5f);
  scene.resultPopup->HandleNoThanks();
  Seconds(0.55f);  // the coins have turned toward the counter
  auto* coins = scene.controller->fx_coin.get();
  ASSERT_EQ(coins->particleCount(), Game::Battle::GameUIController::COIN_PARTICLES);
  const auto surface = Snapshot("coins_flying");
  int flying = 0;
  for (const DrawCommand& cmd : DrawListBuilder::Build().commands) {
    if (cmd.kind == DrawCommand::Kind::Shape && cmd.sprite && cmd.sprite->path == "Sprites/Hud/coin") ++flying;
  }
  EXPECT_GE(flying, Game::Battle::GameUIController::COIN_PARTICLES) << "the coins in flight besides the icons";
}

}  // namespace
