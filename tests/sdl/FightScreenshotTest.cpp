// A fight on the game's board, drawn through the offscreen surface as the
// main camera sees it on a 1080 x 1920 screen: the authored configs, a
// player board of melee and ranged fighters of several tiers, and the
// enemies of a level from the level config. The frame taken is the first
// one in which both sides still stand, bars on both sides show lost health,
// an arrow is in flight and a damage number has grown readable; it is
// written to fight_in_progress.png. Checks that the draw list holds the
// arrow and the number, that each standing fighter is painted over the bare
// battlefield, and that the board's pieces are drawn in their order.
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
#include "engine/render/Screen.h"
#include "game/battle/Arrow.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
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
constexpr int kMaxFightFrames = 90 * 60;
// Level 19 of the level config: eight enemies, ranged tiers 0 to 3 at the
// back and melee tiers 0 to 3 in front.
constexpr int kLevel = 19;
// Below it, damage numbers are still too small to read.
constexpr float kReadableNumberScale = 0.6f;
constexpr const char* kArrowSprite = "Sprites/Battle/arrow";
constexpr const char* kBackgroundSprites = "Sprites/Backgrounds/";
constexpr const char* kFighterSprites = "Sprites/Skeleton/Fighters/";
constexpr const char* kHealthBarSprites = "Sprites/Battle/health_";
constexpr const char* kHealthFillSprite = "Sprites/Battle/health_fill";

using testing_support::ArtifactsDir;

bool SpriteUnder(const DrawCommand& cmd, const std::string& prefix) {
  return cmd.kind == DrawCommand::Kind::Shape && cmd.sprite && cmd.sprite->path.rfind(prefix, 0) == 0;
}

float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class FightScreenshot : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(7);
    Screen::SetResolution(kWidth, kHeight);
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));

    GameData::Load();
    GameData::Instance()->level = kLevel;
    // Melee tiers 1 to 3 in the front row, ranged tiers 1 to 3 at the back.
    GameData::Instance()->characters = {LevelCellData(1, 2, 101), LevelCellData(2, 2, 103), LevelCellData(3, 2, 102),
                                        LevelCellData(0, 0, 1),   LevelCellData(2, 0, 3),   LevelCellData(4, 0, 2)};
    board = Content::BuildMainBoard();
    Step();
    bool ready = false;
    board.manager->OnInitLevel.Add([&ready] { ready = true; });
    board.manager->Init();
    for (int i = 0; i < 60 && !ready; ++i) Step();
    ASSERT_TRUE(ready);
    ASSERT_EQ(board.manager->Count(Team::Player), 6);
    ASSERT_EQ(board.manager->Count(Team::Enemy), 8);
  }

  static void Step() { Runtime::Current().Step(kFrame); }

  std::vector<NewCharacter*> Standing(Team team) const {
    std::vector<NewCharacter*> all;
    board.manager->Foreach(team, [&all](NewCharacter* c) {
      if (c->IsAlive && c->CurrentHealth > 0) all.push_back(c);
    });
    return all;
  }

  bool SideHurt(Team team) const {
    for (NewCharacter* c : Standing(team)) {
      if (c->CurrentHealth < c->MaxHealth) return true;
    }
    return false;
  }

  // Past its first leg, so it shows clear of the bow.
  static bool ArrowInFlight() {
    for (Arrow* arrow : GameObject::FindObjectsOfType<Arrow>()) {
      if (arrow->isFly && !arrow->hasTrigger && arrow->flyTimeCount >= 1) return true;
    }
    return false;
  }

  static std::vector<TextDamage*> ReadableNumbers() {
    std::vector<TextDamage*> shown;
    for (TextDamage* number : GameObject::FindObjectsOfType<TextDamage>()) {
      if (number->transform().localScale().x >= kReadableNumberScale) shown.push_back(number);
    }
    return shown;
  }

  // The moment the picture is taken; false when the fight never shows it.
  bool StepToMomentOfFight(int& frames) {
    for (frames = 0; frames < kMaxFightFrames && board.manager->IsRunning(); ++frames) {
      Step();
      if (Standing(Team::Player).empty() || Standing(Team::Enemy).empty()) continue;
      if (SideHurt(Team::Player) && SideHurt(Team::Enemy) && ArrowInFlight() && !ReadableNumbers().empty()) {
        return true;
      }
    }
    return false;
  }

  // The raster pixel where a world point shows.
  Vector2 Pixel(Vector3 world) const {
    const Vector3 s = board.camera->WorldToScreenPoint(world);
    return {s.x, kHeight - s.y};
  }

  Content::MainBoard board;
};

TEST_F(FightScreenshot, AFightInProgressShowsFightersBarsArrowsAndDamageNumbers) {
  board.manager->StartBattle();
  int frames = 0;
  ASSERT_TRUE(StepToMomentOfFight(frames)) << "no moment of the fight shows both sides, an arrow and a number";

  const DrawList list = DrawListBuilder::Build();
  SdlOffscreen surface(kWidth, kHeight);
  ASSERT_TRUE(surface.ok());
  surface.Draw(list);
  const auto png = ArtifactsDir() / "fight_in_progress.png";
  ASSERT_TRUE(surface.SavePng(png));
  EXPECT_TRUE(std::filesystem::exists(png));
  SCOPED_TRACE("fight frame " + std::to_string(frames));

  // Where each kind of piece lies in the drawing order.
  const std::vector<DrawCommand>& commands = list.commands;
  ASSERT_FALSE(commands.empty());
  std::vector<std::size_t> bodies, arrows, bars, texts;
  float widestFill = 0;
  std::vector<float> fills;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& cmd = commands[i];
    if (cmd.kind == DrawCommand::Kind::Text) texts.push_back(i);
    if (SpriteUnder(cmd, kFighterSprites)) bodies.push_back(i);
    if (SpriteUnder(cmd, kArrowSprite)) arrows.push_back(i);
    if (SpriteUnder(cmd, kHealthBarSprites)) bars.push_back(i);
    if (SpriteUnder(cmd, kHealthFillSprite)) {
      fills.push_back(cmd.Bounds().width);
      widestFill = std::max(widestFill, cmd.Bounds().width);
    }
  }
  ASSERT_FALSE(bodies.empty());
  ASSERT_FALSE(arrows.empty()) << "no arrow sprite in the draw list";
  ASSERT_FALSE(bars.empty());

  // Back to front: the battlefield, the bodies, the arrows, the bars, the numbers.
  EXPECT_TRUE(SpriteUnder(commands.front(), kBackgroundSprites)) << "the battlefield is drawn first";
  EXPECT_GT(arrows.front(), bodies.back()) << "arrows fly over the fighters";
  EXPECT_GT(bars.front(), arrows.back()) << "the bars sit over everything on the board";

  for (std::size_t i : arrows) {
    const Rect r = commands[i].Bounds();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= kWidth && r.y + r.height <= kHeight)
        << "an arrow off the screen at " << r.x << "," << r.y;
  }
  // Bars of both sides have lost health, so some fills are drawn part-empty.
  const auto partEmpty =
      std::count_if(fills.begin(), fills.end(), [widestFill](float w) { return w < 0.95f * widestFill; });
  EXPECT_GE(partEmpty, 2) << "the bars do not show the damage";

  // Each readable damage number is a text of its value, on the screen, over
  // every shape of the board.
  const std::vector<TextDamage*> numbers = ReadableNumbers();
  ASSERT_FALSE(numbers.empty());
  for (TextDamage* number : numbers) {
    const std::string value = number->txt->text();
    SCOPED_TRACE("damage " + value);
    EXPECT_GT(std::atoi(value.c_str()), 0);
    auto text = std::find_if(texts.begin(), texts.end(), [&](std::size_t i) { return commands[i].text == value; });
    ASSERT_NE(text, texts.end()) << "the number is not drawn";
    EXPECT_GT(*text, bars.back()) << "a number under a bar";
    const Vector2 at = commands[*text].origin;
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x < kWidth && at.y < kHeight) << at.x << "," << at.y;
  }

  // Every standing fighter's body is painted over the bare battlefield.
  DrawList bare = list;
  bare.commands.erase(std::remove_if(bare.commands.begin(), bare.commands.end(),
                                     [](const DrawCommand& cmd) { return !SpriteUnder(cmd, kBackgroundSprites); }),
                      bare.commands.end());
  SdlOffscreen field(kWidth, kHeight);
  ASSERT_TRUE(field.ok());
  field.Draw(bare);
  for (Team team : {Team::Player, Team::Enemy}) {
    const std::vector<NewCharacter*> standing = Standing(team);
    ASSERT_FALSE(standing.empty());
    for (NewCharacter* fighter : standing) {
      SCOPED_TRACE(fighter->ToString());
      SkeletonAnimation* body = fighter->SkeletonVisual.get();
      ASSERT_NE(body, nullptr);
      const auto torso = body->BoneWorldPosition("torso");
      ASSERT_TRUE(torso);
      const Vector2 p = Pixel(*torso);
      ASSERT_TRUE(p.x >= 4 && p.y >= 4 && p.x < kWidth - 4 && p.y < kHeight - 4) << "off the screen";
      int painted = 0;
      for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
          const int x = static_cast<int>(p.x) + dx, y = static_cast<int>(p.y) + dy;
          painted += Difference(surface.PixelAt(x, y), field.PixelAt(x, y)) > 0.1f;
        }
      }
      EXPECT_GT(painted, 40) << "the body does not show at its torso";
    }
  }
}

}  // namespace
