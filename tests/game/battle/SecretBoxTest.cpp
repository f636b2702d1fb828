// The secret box: its draws, the free cells it picks, and the timed boxes
// that release one fighter each.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/Cell.h"

namespace board_test {
namespace {

using Game::Battle::Cell;
using LevelCellData = KIT::Template::Scripts::GameData::LevelCellData;

// The player's board with every cell taken but `free`.
std::vector<LevelCellData> BoardWithout(const std::vector<Cell>& free) {
  // Covers x 0 to 4 and y 0 to 2, so an empty `free` gives 15 fighters and a full board.
  std::vector<LevelCellData> board;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      if (std::find(free.begin(), free.end(), Cell(x, y)) == free.end()) board.emplace_back(x, y, 100);
    }
  }
  return board;
}

// Records the manager's UI block signals and released fighters together with their times, so tests
// can step frames first and check the order and timing afterwards.
class SecretBoxTest : public BoardTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the callbacks below are added to its manager.
    BoardTest::SetUp();
    manager->OnBlockUI.Add([this](bool block) { blocks.emplace_back(block, Now()); });
    manager->OnGachaCharacter.Add([this](int id, Cell cell, engine::Vector3 position) {
      opened.push_back({id, cell, position, Now()});
    });
  }

  // Seconds since `start`. A test that checks times sets `start` right before it opens the box;
  // until then it is 0.
  double Now() const { return engine::Time::realtimeSinceStartup() - start; }
  std::vector<engine::GameObject*> Boxes() const {
    std::vector<engine::GameObject*> boxes;
    for (int i = 0; i < manager->parent->childCount(); ++i) {
      engine::GameObject* child = manager->parent->GetChild(i);
      // An opened box may still be a child of the parent while inactive or waiting for
      // destruction, so both states are filtered out.
      if (child->name() == "SecretBox" && child->activeSelf() && !child->destroyQueued()) boxes.push_back(child);
    }
    return boxes;
  }

  struct Opened {
    int id;
    Cell cell;
    engine::Vector3 position;
    double at;
  };
  double start = 0;
  std::vector<std::pair<bool, double>> blocks;
  std::vector<Opened> opened;
};

TEST_F(SecretBoxTest, TheFirstBoxOfASaveHoldsTiers0112OfEitherType) {
  // An id holds the type and the tier: 100 and above is melee, and id % 100 is the tier, so 102 is
  // melee tier 2. Twenty seeds give both types ample chance to turn up.
  bool ranged = false, melee = false;
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<int> ids = manager->GetListCharacterIdGacha();
    ASSERT_EQ(ids.size(), 4u);
    const int tiers[] = {0, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(ids[i] % 100, tiers[i]) << seed;
      (ids[i] >= 100 ? melee : ranged) = true;
    }
  }
  EXPECT_TRUE(ranged && melee);
}

TEST_F(SecretBoxTest, LaterBoxesDrawMostlyTier0) {
  // Any count above 0 would do as long as the save's first box is past, since that one has fixed
  // tiers.
  Data().countUseGacha = 3;
  int tiers[3] = {0, 0, 0}, meleeCount = 0, total = 0;
  for (int draw = 0; draw < 2500; ++draw) {
    for (int id : manager->GetListCharacterIdGacha()) {
      const int tier = id % 100;
      ASSERT_TRUE(tier >= 0 && tier <= 2) << id;
      ++tiers[tier];
      meleeCount += id >= 100;
      ++total;
    }
  }
  // The expected shares add up to 1: 0.86 + 0.13 + 0.01. The rare tier gets a tighter tolerance,
  // as 0.02 would also accept a share of zero.
  EXPECT_NEAR(tiers[0] / double(total), 0.86, 0.02);
  EXPECT_NEAR(tiers[1] / double(total), 0.13, 0.02);
  EXPECT_NEAR(tiers[2] / double(total), 0.01, 0.005);
  EXPECT_NEAR(meleeCount / double(total), 0.5, 0.03);
}

TEST_F(SecretBoxTest, FreeCellsAreThoseWithoutALiveFighterInRandomOrder) {
  StartLevel(BoardWithout({Cell(0, 0), Cell(4, 2), Cell(2, 1)}), 1);
  // Frees a fourth cell, (3, 1), by removing its fighter during play. The frame after it lets the
  // queued destruction take effect before the cells are read.
  engine::GameObject::Destroy(&At(3, 1)->gameObject());
  Frames(1);
  const std::set<std::pair<int, int>> expected{{0, 0}, {4, 2}, {2, 1}, {3, 1}};
  std::set<std::vector<std::pair<int, int>>> orders;
  for (int seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    const std::vector<Cell> cells = manager->GetRandomEmptyPlayerCells(4);
    std::vector<std::pair<int, int>> order;
    for (const Cell& c : cells) order.push_back({c.x, c.y});
    EXPECT_EQ((std::set<std::pair<int, int>>(order.begin(), order.end())), expected);
    orders.insert(order);
  }
  // Four cells have 24 possible orders, so twelve seeds should show well over three of them.
  EXPECT_GT(orders.size(), 3u) << "the order is shuffled";
  EXPECT_EQ(manager->GetRandomEmptyPlayerCells(2).size(), 2u);
  EXPECT_TRUE(manager->GetRandomEmptyPlayerCells(0).empty());
}

TEST_F(SecretBoxTest, TwoFreeCellsGetTwoBoxesAndTheBoxCounts) {
  StartLevel(BoardWithout({Cell(3, 2), Cell(4, 0)}), 1);
  start = engine::Time::realtimeSinceStartup();
  // Runs up to its first wait before returning, so the block and the first box can be checked
  // without stepping a frame.
  engine::Task<> box = manager->HandleGachaCharacter();

  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_TRUE(blocks[0].first);
  ASSERT_EQ(Boxes().size(), 1u) << "the first box shows at once";
  EXPECT_EQ(Data().countUseGacha, 0);
  Frames(8);  // 0.133 s
  EXPECT_EQ(Boxes().size(), 1u);
  // Ten frames make 0.167 s, just past the 150 ms wait; the eight before fell short of it.
  Frames(2);
  EXPECT_EQ(Boxes().size(), 2u) << "the second 150 ms later";
  // The task ends once the last box is placed, not when it opens. The use is counted at that point
  // too, while the boxes run on by themselves.
  EXPECT_TRUE(box.IsCompleted());
  EXPECT_EQ(Data().countUseGacha, 1);

  for (engine::GameObject* shown : Boxes()) {
    bool onAFreeCell = false;
    for (const Cell& cell : {Cell(3, 2), Cell(4, 0)}) {
      // A box stands 0.25 below the centre of its cell, whereas the fighter it releases is
      // reported at the centre itself.
      onAFreeCell |= shown->transform().position() == Centre(cell.x, cell.y) - engine::Vector3(0, 0.25f, 0);
    }
    EXPECT_TRUE(onAFreeCell);
  }

  Frames(70);  // 1.3 s
  ASSERT_EQ(opened.size(), 2u);
  // A box opens 1.1 s after it shows, so these two open at 0 + 1.1 and 0.15 + 1.1 s.
  EXPECT_NEAR(opened[0].at, 1.1, 0.02);
  EXPECT_NEAR(opened[1].at, 1.25, 0.02);
  std::set<std::pair<int, int>> cells;
  for (const Opened& o : opened) {
    cells.insert({o.cell.x, o.cell.y});
    EXPECT_EQ(o.position, Centre(o.cell.x, o.cell.y));
  }
  EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{3, 2}, {4, 0}}));
  EXPECT_EQ(opened[0].id % 100, 0) << "the first box of a save: tier 0, then tier 1";
  EXPECT_EQ(opened[1].id % 100, 1);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_FALSE(blocks[1].first);
  EXPECT_NEAR(blocks[1].second, opened[1].at, 1e-9) << "the block drops with the last box";
  EXPECT_TRUE(Boxes().empty());
}

// Box i waits i x 150 ms after box i - 1: the boxes show at 0, 150, 450 and
// 900 ms and open 1.1 s after each; the block drops with the last, about 2 s
// after the start.
TEST_F(SecretBoxTest, FourBoxesShowAtGrowingIntervals) {
  // The empty list leaves the player's whole board free, so the number of boxes is limited by the
  // four drawn ids and not by space.
  StartLevel({}, 1);
  start = engine::Time::realtimeSinceStartup();
  engine::Task<> box = manager->HandleGachaCharacter();
  ASSERT_EQ(Boxes().size(), 1u) << "the first box shows at once";
  std::vector<double> shown{Now()};
  // Stops at the fourth release; the limit of 150 frames, 2.5 s, keeps a box that fails to open
  // from hanging the test.
  for (int i = 0; i < 150 && opened.size() < 4; ++i) {
    Frames(1);
    // Boxes on the board plus fighters released is the number shown so far. An opening box moves
    // from one count to the other, so the sum grows only when a new box appears.
    if (Boxes().size() + opened.size() > shown.size()) shown.push_back(Now());
  }
  EXPECT_TRUE(box.IsCompleted());

  const double showAt[] = {0, 0.15, 0.45, 0.9};
  ASSERT_EQ(shown.size(), 4u);
  ASSERT_EQ(opened.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(shown[i], showAt[i], 0.02) << "box " << i;
    EXPECT_NEAR(opened[i].at, showAt[i] + 1.1, 0.02) << "box " << i;
  }
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_NEAR(blocks[1].second, 2.0, 0.02);
  EXPECT_EQ(Data().countUseGacha, 1);
}

TEST_F(SecretBoxTest, NoFreeCellPlacesNothingAndIsNotCounted) {
  StartLevel(BoardWithout({}), 1);
  engine::Task<> box = manager->HandleGachaCharacter();
  EXPECT_TRUE(box.IsCompleted());
  // The block is raised and dropped within the same call, so a full board does not leave the UI
  // locked.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_TRUE(blocks[0].first);
  EXPECT_FALSE(blocks[1].first);
  EXPECT_EQ(Data().countUseGacha, 0);
  // 1.5 s, longer than the 1.1 s a box needs, so a box placed by mistake would have opened by now.
  Frames(90);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace board_test
