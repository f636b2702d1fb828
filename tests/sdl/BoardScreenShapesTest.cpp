// The game's board on phones and a tablet of different shapes, drawn through
// the offscreen surface as the main camera sees it: built on a 1080 x 1920
// screen, then the screen takes each shape as a resized window would, and
// the camera fits itself to it live. Each frame is written to
// board_<width>x<height>.png. Checks that the board and every fighter and
// bar on it lie inside the screen with room to spare, and that the
// battlefield art reaches every corner of the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"

namespace {

using namespace engine;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;
using Game::Battle::Team;

constexpr float kFrame = 1.0f / 60;
// Level 36 of the level config: enemies across the whole top row.
constexpr int kLevel = 36;
constexpr const char* kFighterSprites = "Sprites/Skeleton/Fighters/";
constexpr const char* kBarSprites = "Sprites/Battle/health_";
// The board: 5 columns of 1.04 and 6 rows of 1.08 world units on the origin.
constexpr float kBoardHalfWidth = 2.6f, kBoardHalfHeight = 3.24f;
// Room kept free between what is drawn on the board and the screen's sides.
constexpr float kMargin = 8;

using testing_support::ArtifactsDir;

bool SpriteUnder(const DrawCommand& cmd, const std::string& prefix) {
  return cmd.kind == DrawCommand::Kind::Shape && cmd.sprite && cmd.sprite->path.rfind(prefix, 0) == 0;
}

struct Shape {
  const char* name;
  int width, height;
  float cameraSize;
};

class BoardScreenShapes : public testing_support::RuntimeTest, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Random::InitState(11);
    Screen::SetResolution(1080, 1920);
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));

    GameData::Load();
    GameData::Instance()->level = kLevel;
    // Fighters in every corner of the player's rows and one in the middle.
    GameData::Instance()->characters = {LevelCellData(0, 0, 5), LevelCellData(4, 0, 104), LevelCellData(0, 2, 108),
                                        LevelCellData(4, 2, 7), LevelCellData(2, 1, 110)};
    board = Content::BuildMainBoard();
    Step();
    bool ready = false;
    board.manager->OnInitLevel.Add([&ready] { ready = true; });
    board.manager->Init();
    for (int i = 0; i < 60 && !ready; ++i) Step();
    ASSERT_TRUE(ready);
    ASSERT_EQ(board.manager->Count(Team::Player), 5);
    ASSERT_GT(board.manager->Count(Team::Enemy), 0);
  }

  static void Step() { Runtime::Current().Step(kFrame); }

  Content::MainBoard board;
};

TEST_P(BoardScreenShapes, TheWholeBoardShowsAndTheBattlefieldFillsTheScreen) {
  const Shape& shape = GetParam();
  Screen::SetResolution(shape.width, shape.height);
  Step();
  EXPECT_FLOAT_EQ(board.camera->orthographicSize(), shape.cameraSize);

  const DrawList list = DrawListBuilder::Build();
  SdlOffscreen surface(shape.width, shape.height);
  ASSERT_TRUE(surface.ok());
  surface.Draw(list);
  const std::string file = std::string("board_") + std::to_string(shape.width) + "x" + std::to_string(shape.height);
  ASSERT_TRUE(surface.SavePng(ArtifactsDir() / (file + ".png")));

  const float w = static_cast<float>(shape.width), h = static_cast<float>(shape.height);
  auto inside = [&](const Rect& r) {
    return r.x >= kMargin && r.y >= kMargin && r.x + r.width <= w - kMargin && r.y + r.height <= h - kMargin;
  };
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const Vector3 p = board.camera->WorldToScreenPoint({sx * kBoardHalfWidth, sy * kBoardHalfHeight, 0});
      EXPECT_TRUE(inside(Rect{p.x, h - p.y, 0, 0})) << "the board's corner " << sx << "," << sy << " at " << p.x
                                                    << "," << p.y;
    }
  }
  int fighters = 0;
  for (const DrawCommand& cmd : list.commands) {
    if (!SpriteUnder(cmd, kFighterSprites) && !SpriteUnder(cmd, kBarSprites)) continue;
    fighters += SpriteUnder(cmd, kFighterSprites);
    const Rect r = cmd.Bounds();
    EXPECT_TRUE(inside(r)) << cmd.sprite->path << " reaches " << r.x << "," << r.y << " to " << r.x + r.width << ","
                           << r.y + r.height;
  }
  EXPECT_GT(fighters, 0);

  const Color clear = list.clearColor;
  for (auto [x, y] : {std::pair{1, 1}, {shape.width - 2, 1}, {1, shape.height - 2}, {shape.width - 2, shape.height - 2}}) {
    const Color c = surface.PixelAt(x, y);
    EXPECT_GT(std::abs(c.r - clear.r) + std::abs(c.g - clear.g) + std::abs(c.b - clear.b), 0.05f)
        << "the corner " << x << "," << y << " is bare";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardScreenShapes,
                         testing::Values(Shape{"phone_16_9", 1080, 1920, 6.5f}, Shape{"phone_20_9", 1080, 2400, 7.0f},
                                         Shape{"tablet_4_3", 1536, 2048, 6.5f}),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

}  // namespace
