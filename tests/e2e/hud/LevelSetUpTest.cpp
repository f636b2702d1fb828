// The frames of a level's set-up, while its saved fighters are still being
// spawned one a frame (after the result popup has closed, a finger can be
// on the HUD already): a buy, a drag or the start in those frames changes
// nothing, so every saved fighter reaches its cell, the stored board stays
// the saved one and no fight runs on half a board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "HudFixture.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;

enum class Action { Buy, Drag, Start };

struct SetUpCase {
  const char* name;
  Action action;
};

// Eight fighters: the set-up spans eight frames, and (0,2), the first cell a
// bought melee fighter takes, is the last to be filled.
const std::vector<LevelCellData> kSaved{{0, 0, 100}, {1, 0, 0},   {2, 0, 101}, {3, 0, 1},
                                        {4, 0, 102}, {1, 1, 100}, {2, 1, 0},   {0, 2, 101}};

std::vector<LevelCellData> Sorted(std::vector<LevelCellData> board) {
  std::sort(board.begin(), board.end(), [](const LevelCellData& a, const LevelCellData& b) {
    return std::tie(a.y, a.x, a.id) < std::tie(b.y, b.x, b.id);
  });
  return board;
}

class LevelSetUp : public HudTest, public testing::WithParamInterface<SetUpCase> {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartScene(5, 5000, kSaved);
  }
  std::vector<LevelCellData> Live() const {
    std::vector<LevelCellData> live;
    for (NewCharacter* f : Fighters(Team::Player)) live.emplace_back(f->Cell.x, f->Cell.y, f->Id);
    return Sorted(live);
  }
  std::vector<LevelCellData> Stored() const {
    return Sorted(engine::Json::FromJson<GameData>(engine::Preferences::GetString(GameData::KEY))->characters);
  }
};

TEST_P(LevelSetUp, ChangesNothingUntilEverySavedFighterStands) {
  // As the result popup's close does: the same level set up again.
  manager->Init();
  Frames(1);
  ASSERT_TRUE(manager->IsSettingUp());
  switch (GetParam().action) {
    case Action::Buy: hud->SpawnMelee(); break;
    case Action::Drag: Drag(Cell(0, 0), Cell(0, 2)); break;
    case Action::Start: hud->StartGame(); break;
  }
  ASSERT_TRUE(WaitForLevel());
  EXPECT_FALSE(manager->IsSettingUp());
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_EQ(Live(), Sorted(kSaved));
  EXPECT_EQ(Stored(), Sorted(kSaved));
  EXPECT_EQ(Data().coin, 5000);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, LevelSetUp,
    testing::Values(SetUpCase{"Buy", Action::Buy}, SetUpCase{"Drag", Action::Drag}, SetUpCase{"Start", Action::Start}),
    [](const testing::TestParamInfo<SetUpCase>& info) { return std::string(info.param.name); });

TEST_F(LevelSetUp, OnceSetUpTheBoardTakesABuyAndTheStart) {
  manager->Init();
  ASSERT_TRUE(WaitForLevel());
  hud->SpawnMelee();
  EXPECT_EQ(Fighters(Team::Player).size(), kSaved.size() + 1);
  hud->StartGame();
  EXPECT_TRUE(manager->IsRunning());
}

}  // namespace
}  // namespace hud_test
