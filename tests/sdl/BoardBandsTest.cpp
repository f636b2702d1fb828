// A full board of fifteen against fifteen, every tier of both types, on the
// battlefield of each band, drawn through the offscreen surface as the main
// camera sees it on a 1080 x 1920 screen: once set up (board_full_band<N>.png)
// and once the fight is under way (fight_band<N>.png), with bars showing lost
// health, arrows in flight and damage numbers up. Checks what a player needs
// to read it: every fighter stands out from the cell it stands on, arrows
// show as more than a sliver, and damage numbers are bold and outlined.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "game/battle/Arrow.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/RemoteDataBaked.h"
#include "game/battle/TextDamage.h"
#include "game/data/GameData.h"

namespace {

using namespace engine;
using Game::Battle::Arrow;
using Game::Battle::NewCharacter;
using Game::Battle::Team;
using Game::Battle::TextDamage;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFightFrames = 60 * 60;
constexpr float kReadableNumberScale = 0.6f;
constexpr const char* kArrowSprite = "Sprites/Battle/arrow";
constexpr const char* kBodySprites = "Sprites/Skeleton/Fighters/";

// Every id of the game shows on one board: the player's rows 0 to 2 and the
// enemy rows 5 to 3 (the order of a level layout), columns 0 to 4.
constexpr int kPlayerRows[3][5] = {{0, 2, 4, 6, 8}, {10, 9, 104, 7, 5}, {100, 102, 110, 106, 108}};
constexpr int kEnemyRows[3][5] = {{1, 3, 5, 7, 9}, {0, 101, 10, 103, 2}, {105, 107, 109, 101, 103}};

using testing_support::ArtifactsDir;

float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

class BoardBands : public testing_support::RuntimeTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(11);
    Screen::SetResolution(kWidth, kHeight);
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));

    const int level = (GetParam() - 1) * 10 + 1;
    std::string layout = std::to_string(level);
    for (const auto& row : kEnemyRows) {
      for (int id : row) layout.append(",").append(std::to_string(id));
    }
    Game::Battle::RemoteDataBaked::SetRemoteStringSource([layout](const std::string&) { return layout; });
    Game::Battle::RemoteDataBaked::UpdateRemoteConfigData();
    GameData::Load();
    GameData::Instance()->level = level;
    std::vector<LevelCellData> player;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) player.emplace_back(x, y, kPlayerRows[y][x]);
    }
    GameData::Instance()->characters = player;

    board = Content::BuildMainBoard();
    Step();
    bool ready = false;
    board.manager->OnInitLevel.Add([&ready] { ready = true; });
    board.manager->Init();
    for (int i = 0; i < 60 && !ready; ++i) Step();
    ASSERT_TRUE(ready);
    ASSERT_EQ(board.manager->Count(Team::Player), 15);
    ASSERT_EQ(board.manager->Count(Team::Enemy), 15);
  }

  static void Step() { Runtime::Current().Step(kFrame); }

  std::vector<NewCharacter*> Standing() const {
    std::vector<NewCharacter*> all;
    for (Team team : {Team::Player, Team::Enemy}) {
      board.manager->Foreach(team, [&all](NewCharacter* c) {
        if (c->IsAlive && c->CurrentHealth > 0) all.push_back(c);
      });
    }
    return all;
  }

  bool SideHurt(Team team) const {
    bool hurt = false;
    board.manager->Foreach(team, [&hurt](NewCharacter* c) {
      hurt = hurt || (c->IsAlive && c->CurrentHealth > 0 && c->CurrentHealth < c->MaxHealth);
    });
    return hurt;
  }

  static std::vector<TextDamage*> ReadableNumbers() {
    std::vector<TextDamage*> shown;
    for (TextDamage* number : GameObject::FindObjectsOfType<TextDamage>()) {
      if (number->transform().localScale().x >= kReadableNumberScale) shown.push_back(number);
    }
    return shown;
  }

  static bool ArrowsInFlight() {
    int flying = 0;
    for (Arrow* arrow : GameObject::FindObjectsOfType<Arrow>()) {
      flying += arrow->isFly && !arrow->hasTrigger && arrow->flyTimeCount >= 1;
    }
    return flying >= 2;
  }

  // The raster rectangle of what the renderers under `object` draw.
  Rect Bounds(const GameObject& object) const {
    DrawList list;
    for (Renderer* r : object.GetComponentsInChildren<Renderer>()) {
      if (r->enabled()) r->AppendDraws(board.camera, list);
    }
    Rect all;
    for (const DrawCommand& cmd : list.commands) all = Union(all, cmd.Bounds());
    return all;
  }

  // How far a fighter's body stands out from what lies under it: the
  // median colour difference over the pixels it changes, which is the
  // difference of its fills, since its outlines are thin.
  static float StandOut(const SdlOffscreen& shown, const SdlOffscreen& bare, const Rect& r) {
    std::vector<float> changed;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(kHeight, static_cast<int>(r.y + r.height)); ++y) {
      for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(kWidth, static_cast<int>(r.x + r.width)); ++x) {
        const float d = Difference(shown.PixelAt(x, y), bare.PixelAt(x, y));
        if (d > 0.02f) changed.push_back(d);
      }
    }
    if (changed.empty()) return 0;
    std::nth_element(changed.begin(), changed.begin() + changed.size() / 2, changed.end());
    return changed[changed.size() / 2];
  }

  // Draws the frame as it is now into `png`, and the same frame without the
  // fighters' bodies and the arrows into `bare`.
  static void Draw(SdlOffscreen& shown, SdlOffscreen& bare, const std::string& png) {
    const DrawList list = DrawListBuilder::Build();
    shown.Draw(list);
    ASSERT_TRUE(shown.SavePng(ArtifactsDir() / png));
    DrawList field = list;
    field.commands.erase(std::remove_if(field.commands.begin(), field.commands.end(),
                                        [](const DrawCommand& cmd) {
                                          return cmd.sprite && (cmd.sprite->path.rfind(kBodySprites, 0) == 0 ||
                                                                cmd.sprite->path == kArrowSprite);
                                        }),
                         field.commands.end());
    bare.Draw(field);
  }

  Content::MainBoard board;
};

// A fighter's body, or an arrow, differs from what it covers by at least
// this much over most of its pixels (the sum of the three channels' 0 to 1
// differences). The grey and cream fighters of old stood at 0.37 on sand.
constexpr float kMinStandOut = 0.5f;

TEST_P(BoardBands, AFullBoardReadsOnItsBattlefield) {
  SdlOffscreen shown(kWidth, kHeight), bare(kWidth, kHeight);
  ASSERT_TRUE(shown.ok() && bare.ok());
  Draw(shown, bare, "board_full_band" + std::to_string(GetParam()) + ".png");
  for (NewCharacter* fighter : Standing()) {
    SCOPED_TRACE(std::to_string(fighter->Id) + (fighter->Team == Team::Player ? " of the player" : " of the enemy"));
    EXPECT_GE(StandOut(shown, bare, Bounds(fighter->SkeletonVisual->gameObject())), kMinStandOut)
        << "the fighter fades into its cell";
  }
}

TEST_P(BoardBands, AFightShowsArrowsAndOutlinedDamageNumbers) {
  board.manager->StartBattle();
  int frames = 0;
  for (; frames < kMaxFightFrames && board.manager->IsRunning(); ++frames) {
    Step();
    if (SideHurt(Team::Player) && SideHurt(Team::Enemy) && ArrowsInFlight() && ReadableNumbers().size() >= 2) break;
  }
  ASSERT_TRUE(board.manager->IsRunning()) << "no moment shows both sides hurt, arrows and numbers";
  SCOPED_TRACE("fight frame " + std::to_string(frames));
  SdlOffscreen shown(kWidth, kHeight), bare(kWidth, kHeight);
  ASSERT_TRUE(shown.ok() && bare.ok());
  Draw(shown, bare, "fight_band" + std::to_string(GetParam()) + ".png");

  const DrawList list = DrawListBuilder::Build();
  int arrows = 0;
  for (const DrawCommand& cmd : list.commands) {
    if (cmd.kind != DrawCommand::Kind::Shape || !cmd.sprite || cmd.sprite->path != kArrowSprite) continue;
    ++arrows;
    const Rect r = cmd.Bounds();
    EXPECT_GE(std::max(r.width, r.height), 60) << "an arrow too short to see";
    EXPECT_GE(StandOut(shown, bare, r), kMinStandOut) << "an arrow fades into the battlefield";
  }
  EXPECT_GE(arrows, 2);

  for (TextDamage* number : ReadableNumbers()) {
    const std::string value = number->txt->text();
    SCOPED_TRACE("damage " + value);
    auto text = std::find_if(list.commands.begin(), list.commands.end(), [&](const DrawCommand& cmd) {
      return cmd.kind == DrawCommand::Kind::Text && cmd.text == value;
    });
    ASSERT_NE(text, list.commands.end()) << "the number is not drawn";
    EXPECT_EQ(text->fontStyle, FontStyle::Bold);
    const float fullSize = number->transform().localScale().x;
    EXPECT_GE(text->pixelSize / fullSize, 40) << "too small at full size";
    EXPECT_GE(text->outlineWidth / fullSize, 3) << "no outline to read it by on a light battlefield";
    EXPECT_GT(Difference(text->color, text->outlineColor), 1.5f) << "the outline does not stand apart from the number";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBand, BoardBands, ::testing::Range(1, 7));

}  // namespace
