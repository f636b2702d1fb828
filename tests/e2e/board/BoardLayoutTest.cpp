// How the authored fighters sit on the board, as the main camera draws them:
// on a full board each fighter stays with its bar inside its own cell, so no
// bar crosses the fighter behind, no head sticks out over the board's top
// edge and no big fighter hides the row behind it, on every screen shape the
// game is laid out for; each side stands on its own colour; and a finger
// anywhere on a fighter picks it up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainBoardFixture.h"
#include "engine/core/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/Cell.h"
#include "game/battle/HealthBarCharacter.h"

namespace board_e2e {
namespace {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Every id of the game on one board: the player's rows 0 to 2 and the enemy
// rows 5 to 3 (the order of a level layout), columns 0 to 4.
constexpr int kPlayerRows[3][5] = {{0, 2, 4, 6, 8}, {10, 9, 104, 7, 5}, {100, 102, 110, 106, 108}};
constexpr int kEnemyRows[3][5] = {{1, 3, 5, 7, 9}, {0, 101, 10, 103, 2}, {105, 107, 109, 101, 103}};

// The portrait screens of the game's reference shapes, 3:4 up to 9:24.
constexpr struct {
  int width, height;
} kScreens[] = {{2048, 2732}, {1080, 1920}, {1080, 2160}, {1080, 2280},
                {1080, 2400}, {1080, 2520}, {1080, 2640}, {1080, 2880}};

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0 && a.height <= 0) return b;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

class BoardLayoutTest : public MainBoardTest {
 protected:
  void StartFullBoard() {
    std::vector<LevelCellData> player;
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) player.emplace_back(x, y, kPlayerRows[y][x]);
    }
    std::string layout = "1";
    for (const auto& row : kEnemyRows) {
      for (int id : row) layout.append(",").append(std::to_string(id));
    }
    StartLevel(player, layout);
    ASSERT_EQ(manager->Count(Team::Player), 15);
    ASSERT_EQ(manager->Count(Team::Enemy), 15);
    Frames(30);  // into the idle
  }

  std::vector<NewCharacter*> All() const {
    std::vector<NewCharacter*> all = Fighters(Team::Player);
    for (NewCharacter* c : Fighters(Team::Enemy)) all.push_back(c);
    return all;
  }

  // The raster rectangle of what the renderers under `object` draw.
  Rect Drawn(const engine::GameObject& object) const {
    engine::DrawList list;
    for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
      if (r->enabled()) r->AppendDraws(board.camera, list);
    }
    Rect all;
    for (const auto& cmd : list.commands) all = Union(all, cmd.Bounds());
    return all;
  }

  Vector2 Raster(Vector3 world) const {
    const Vector3 s = board.camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Screen::height()) - s.y};
  }

  Rect RasterRect(Vector3 min, Vector3 max) const {
    const Vector2 a = Raster(min), b = Raster(max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
  }

  Rect CellRect(const Game::Battle::Cell& cell) const {
    const Vector3 c = manager->matrix->GetPositionAt(cell);
    const auto size = manager->matrix->CellSize();
    return RasterRect(c - Vector3(size.x / 2, size.y / 2, 0), c + Vector3(size.x / 2, size.y / 2, 0));
  }

  Vector2 ScreenPoint(Vector2 raster) const {
    return {raster.x, static_cast<float>(engine::Screen::height()) - raster.y};
  }
};

TEST_F(BoardLayoutTest, EveryFighterAndItsBarStayInItsCellOnEveryScreen) {
  StartFullBoard();
  for (const auto& screen : kScreens) {
    engine::Screen::SetResolution(screen.width, screen.height);
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    const auto size = manager->matrix->CellSize();
    const Rect boardRect = RasterRect(Vector3(manager->matrix->startX, manager->matrix->startY, 0),
                                      Vector3(manager->matrix->startX + 5 * size.x, manager->matrix->startY + 6 * size.y, 0));
    for (NewCharacter* fighter : All()) {
      SCOPED_TRACE(std::to_string(fighter->Id) + " at " + fighter->Cell.ToString());
      const Rect drawn = Drawn(fighter->gameObject());
      const Rect bar = Drawn(*fighter->HealthBar()->container.get());
      EXPECT_TRUE(Inside(drawn, CellRect(fighter->Cell), 1))
          << "the fighter reaches out of its cell: " << drawn.x << "," << drawn.y << " " << drawn.width << "x"
          << drawn.height;
      EXPECT_TRUE(Inside(drawn, boardRect, 0)) << "the fighter sticks out of the board";
      EXPECT_GT(bar.width, 0.5f * CellRect(fighter->Cell).width) << "a bar too small to read";
    }
  }
}

// Whatever their tiers, the two sides tell apart by the ring under the feet.
TEST_F(BoardLayoutTest, EachSideStandsOnARingOfItsOwnColour) {
  StartFullBoard();
  for (NewCharacter* fighter : All()) {
    SCOPED_TRACE(std::to_string(fighter->Id) + " at " + fighter->Cell.ToString());
    auto* ring = fighter->shadow->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(ring && ring->sprite());
    EXPECT_EQ(ring->sprite()->path,
              fighter->Team == Team::Player ? "Sprites/Battle/ring_player" : "Sprites/Battle/ring_enemy");
  }
}

// Where a player would put a finger: the top of the head, the feet, the bar.
TEST_F(BoardLayoutTest, AFingerAnywhereOnAFighterPicksItUp) {
  StartFullBoard();
  NewCharacter* picked = nullptr;
  manager->OnDragCharacter.Add([&picked](NewCharacter* c, Game::Battle::DragState state, Vector3) {
    if (state == Game::Battle::DragState::Begin) picked = c;
  });
  for (NewCharacter* fighter : Fighters(Team::Player)) {
    const Rect body = Drawn(fighter->SkeletonVisual->gameObject());
    const Rect bar = Drawn(*fighter->HealthBar()->container.get());
    const struct {
      const char* where;
      Vector2 raster;
    } touches[] = {{"the top of the head", {body.x + body.width / 2, body.y + 3}},
                   {"the feet", {body.x + body.width / 2, body.y + body.height - 3}},
                   {"the bar", {bar.x + bar.width / 2, bar.y + bar.height / 2}}};
    for (const auto& touch : touches) {
      SCOPED_TRACE(std::to_string(fighter->Id) + ", " + touch.where);
      picked = nullptr;
      const Game::Battle::Cell cell = fighter->Cell;
      engine::Input::PointerDown(0, ScreenPoint(touch.raster));
      Frames(1);
      engine::Input::PointerUp(0, ScreenPoint(touch.raster));
      Frames(1);
      EXPECT_EQ(picked, fighter);
      EXPECT_EQ(fighter->Cell, cell) << "dropped where it was picked, it stays in its cell";
    }
  }
}

}  // namespace
}  // namespace board_e2e
