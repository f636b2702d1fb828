// The authored board of the main scene: the camera, a background for every
// band of the config, the secret box, and a drag on the game's fighters.
#include <gtest/gtest.h>

#include <memory>

#include "MainBoardFixture.h"
#include "content/board/BoardTemplates.h"
#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/KitConfigManager.h"
#include "game/battle/Cell.h"

namespace board_e2e {
namespace {

class MainBoardContentTest : public MainBoardTest {};

TEST_F(MainBoardContentTest, TheCameraShowsTheWholeBoard) {
  ASSERT_NE(board.camera, nullptr);
  EXPECT_EQ(engine::Camera::main(), board.camera);
  EXPECT_TRUE(board.camera->orthographic());
  EXPECT_EQ(board.camera->orthographicSize(), 6.5f);
  EXPECT_EQ(manager->MainCamera(), board.camera);
  EXPECT_EQ(manager->matrix->transform().localScale(), engine::Vector3(5, 6, 0));
  // The orthographic size is half the view's height, so multiplying by the aspect gives half its
  // width: at the fixture's 1080 by 1920 that is 6.5 * 0.5625, about 3.66 units.
  const float halfWidth = 6.5f * board.camera->aspect();
  EXPECT_GT(halfWidth, manager->matrix->width / 2);
}

TEST_F(MainBoardContentTest, EveryBandHasABackgroundCoveringTheView) {
  auto backgrounds = KIT::KitConfigManager::Get<Game::Config::BackgroundConfig>();
  ASSERT_FALSE(backgrounds->backgrounds.empty());
  for (const auto& record : backgrounds->backgrounds) {
    auto prefab = engine::Templates::Find(record.templatePath);
    ASSERT_TRUE(prefab) << record.templatePath;
    engine::GameObject* copy = engine::Templates::Instantiate(*prefab);
    auto* renderer = copy->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->sprite()) << record.templatePath;
    EXPECT_FALSE(renderer->sprite()->file.empty()) << "authored art for " << record.templatePath;
    // A 9:19.5 phone up to a 3:4 tablet sees 13 units of height.
    EXPECT_GE(renderer->sprite()->size().y, 13.0f);
    // At 3:4, 13 units of height make 13 * 3 / 4 = 9.75 units of width, the widest view the art
    // has to fill.
    EXPECT_GE(renderer->sprite()->size().x, 9.75f);
    EXPECT_LT(renderer->sortingOrder(), -10000) << "behind every fighter";
    engine::GameObject::Destroy(copy);
  }
}

TEST_F(MainBoardContentTest, EachLevelShowsTheBackgroundOfItsBand) {
  // The cases fit bands of ten levels, with 10 and 11 on either side of an edge: (35 - 1) / 10 = 3
  // gives the fourth background, and level 61 wraps round from the sixth to the first.
  const struct {
    int level;
    const char* background;
  } cases[] = {{1, "Background_1"}, {10, "Background_1"}, {11, "Background_2"}, {35, "Background_4"},
               {51, "Background_6"}, {61, "Background_1"}};
  for (const auto& c : cases) {
    StartLevel({}, "", c.level);
    // Stops the test before the lines below reach through a reference whose object is gone.
    ASSERT_TRUE(manager->background.alive()) << c.level;
    EXPECT_EQ(manager->background->name(), c.background) << c.level;
    EXPECT_EQ(manager->background->transform().position(), engine::Vector3(0, 0, 0));
  }
}

TEST_F(MainBoardContentTest, TheSecretBoxOpensWithItsSpawnClip) {
  ASSERT_TRUE(manager->gachaBoxTemplate);
  StartLevel({}, "");
  manager->SpawnGachaBox(0, Game::Battle::Cell(1, 1), true);
  engine::GameObject* box = manager->parent->Find("SecretBox");
  ASSERT_NE(box, nullptr);
  auto* animation = box->GetComponent<engine::SkeletonAnimation>();
  ASSERT_NE(animation, nullptr);
  ASSERT_TRUE(animation->skeletonData());
  // No frame runs between the spawn and this read of track 0, so the clip must already be set when
  // SpawnGachaBox returns.
  auto entry = animation->AnimationState().GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->GetAnimation().name, "Spawn");
}

TEST_F(MainBoardContentTest, TwoOfTheGamesFightersMergeByDrag) {
  // Two fighters of the same id make the drop a merge; the empty layout string leaves the test to
  // look at the player's side alone.
  StartLevel({LevelCellData(0, 0, 100), LevelCellData(3, 1, 100)}, "");
  const engine::Vector3 from = manager->matrix->GetPositionAt(Game::Battle::Cell(0, 0));
  const engine::Vector3 to = manager->matrix->GetPositionAt(Game::Battle::Cell(3, 1));
  // Pointer events take screen points, so the cells' world positions go through the camera first.
  auto screen = [this](engine::Vector3 world) {
    const engine::Vector3 s = board.camera->WorldToScreenPoint(world);
    return engine::Vector2(s.x, s.y);
  };
  engine::Input::PointerDown(0, screen(from));
  // A frame after each event lets the press, the move and the release be handled in separate
  // steps.
  Frames(1);
  engine::Input::PointerMove(0, screen(to));
  Frames(1);
  engine::Input::PointerUp(0, screen(to));
  Frames(1);
  // A count of 1 tells a merge from a swap or a refused drop, which would leave two, and guards
  // the front() calls below against an empty list.
  ASSERT_EQ(manager->Count(Team::Player), 1);
  EXPECT_EQ(Fighters(Team::Player).front()->Id, 101);
  // The merged fighter belongs at the cell of the drop, not at (0, 0) where the drag began.
  EXPECT_EQ(Fighters(Team::Player).front()->Cell, Game::Battle::Cell(3, 1));
}

}  // namespace
}  // namespace board_e2e
