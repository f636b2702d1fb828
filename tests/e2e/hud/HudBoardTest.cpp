// The HUD's reactions to the board: the merge hint and its limits, the
// board copy after drags, and a merge that unlocks a fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "HudFixture.h"
#include "screens/popups/NewCharacterPopup.h"
#include "engine/ui/Image.h"
#include "screens/popups/TutorialPopup.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;

// An empty `hint` means that the hand must stay away even after the wait is over.
struct HintCase {
  const char* name;
  int level;
  std::vector<LevelCellData> board;
  std::optional<std::pair<Cell, Cell>> hint;  // from, to
};

// The scene is built in SetUp, so the wait for the hint is already running when the test's body
// begins, and the seconds stepped there count from the level's set-up.
class MergeHint : public HudTest, public testing::WithParamInterface<HintCase> {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    const HintCase& c = GetParam();
    StartScene(c.level, 0, c.board);
  }
};

// The hint is the tutorial's hand dragging, without its arrow, from the
// first fighter of the pair to the second.
TEST_P(MergeHint, PointsAtTheLowestPairThatCanMerge) {
  const HintCase& c = GetParam();
  // 14.5 s and then 1 s more put the two checks on either side of the 15 s limit, at 14.5 s and
  // 15.5 s.
  Seconds(14.5f);
  EXPECT_FALSE(HandShown()) << "not before 15 s";
  Seconds(1);
  if (!c.hint) {
    EXPECT_FALSE(HandShown());
    return;
  }
  ASSERT_TRUE(HandShown());
  EXPECT_FALSE(hud->tutorialPopup->arrow->gameObject().activeSelf());
  // The ends are read from the moving hand itself. The hand stands off the cell's centre by a
  // fixed offset, which is added to both expected points before they are compared.
  engine::Vector3 from, to;
  ASSERT_TRUE(FollowDragHand(from, to));
  const engine::Vector3 offset = Game::Scripts::TutorialPopup::DRAG_HAND_OFFSET;
  const auto near = [](engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b) < 1e-4f; };
  EXPECT_TRUE(near(from, Centre(c.hint->first.x, c.hint->first.y) + offset));
  EXPECT_TRUE(near(to, Centre(c.hint->second.x, c.hint->second.y) + offset));
}

// In LowestPair the pair of 103 comes first on the board, yet the pair of 4 must win because its
// id is lower. PastTheTopTiers has two 10s that cannot merge, and they must be passed over for the
// pair of 107 rather than end the search. NotBeforeLevel5 has a good pair and differs by its
// level.
INSTANTIATE_TEST_SUITE_P(
    Boards, MergeHint,
    testing::Values(
        HintCase{"LowestPair", 5, {{0, 0, 103}, {1, 0, 103}, {2, 0, 4}, {3, 0, 4}, {4, 0, 2}}, {{{2, 0}, {3, 0}}}},
        HintCase{"TopTiersNeverMerge", 5, {{0, 0, 10}, {1, 0, 10}, {0, 1, 110}, {1, 1, 110}}, std::nullopt},
        HintCase{"PastTheTopTiers", 5, {{0, 0, 10}, {1, 0, 10}, {2, 1, 107}, {4, 2, 107}}, {{{2, 1}, {4, 2}}}},
        HintCase{"NoPair", 5, {{0, 0, 1}, {1, 0, 2}, {2, 0, 101}}, std::nullopt},
        HintCase{"NotBeforeLevel5", 4, {{2, 0, 4}, {3, 0, 4}}, std::nullopt}),
    [](const testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

class MergeHintTiming : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    StartScene(5, 1000, {{2, 0, 4}, {3, 0, 4}});
  }
};

TEST_F(MergeHintTiming, EveryBoardChangeStartsTheWaitAgain) {
  Seconds(10);
  hud->SpawnMelee();
  Seconds(10);
  EXPECT_FALSE(HandShown());
  Seconds(5.5f);
  EXPECT_TRUE(HandShown());
}

TEST_F(MergeHintTiming, TheFightEndsTheWait) {
  Seconds(10);
  hud->StartGame();
  Seconds(10);
  EXPECT_FALSE(HandShown());
}

TEST_F(MergeHintTiming, TheNextDropOrTheFightTakesTheHintAway) {
  Seconds(15.5f);
  ASSERT_TRUE(HandShown());
  // The target cell is empty, so the drop moves one of the 4s without merging it. The pair
  // survives, and the hint can return after another full wait.
  Drag({2, 0}, {2, 1});
  EXPECT_FALSE(HandShown()) << "the drop of a drag";
  Seconds(15.5f);
  ASSERT_TRUE(HandShown());
  hud->StartGame();
  EXPECT_FALSE(HandShown()) << "the fight";
}

class BoardCopy : public HudTest {};

TEST_F(BoardCopy, ADragIntoAnotherCellIsCopiedAndStored) {
  // The store must be bound before StartScene, so that the scene's save and the drag's both go to
  // the file that StoredRecord reads.
  StoreOnDisk();
  StartScene(5, 0, {{0, 0, 3}});
  Drag({0, 0}, {3, 2});
  ASSERT_NE(PlayerAt(3, 2), nullptr);
  ASSERT_EQ(Data().characters.size(), 1u);
  EXPECT_EQ(Data().characters[0].x, 3);
  EXPECT_EQ(Data().characters[0].y, 2);
  ASSERT_EQ(StoredRecord().characters.size(), 1u);
  EXPECT_EQ(StoredRecord().characters[0].x, 3);
  EXPECT_TRUE(GameData::AnyTimeDragCharacter());
}

TEST_F(BoardCopy, ADragBackIntoItsCellCopiesNothingButMarksTheDrag) {
  StartScene(5, 0, {{1, 1, 3}});
  // The fighter itself stays on the board, so a copy made by the drop would put one entry back
  // into this emptied list.
  Data().characters.clear();  // a stale copy would show here
  ASSERT_FALSE(GameData::AnyTimeDragCharacter());
  Drag({1, 1}, {1, 1});
  EXPECT_TRUE(Data().characters.empty());
  EXPECT_TRUE(GameData::AnyTimeDragCharacter());
}

TEST_F(BoardCopy, AMergeUnlocksTheNewTierAfterItsEffect) {
  StartScene(5, 0, {{0, 0, 100}, {1, 0, 100}});
  ASSERT_FALSE(Data().IsUnlockCharacter(101));
  Drag({0, 0}, {1, 0});
  // The merge reaches the record as soon as the drag is over, two 100s becoming one 101, while the
  // unlock and its announcement follow later. The two must be checked on either side of the wait.
  ASSERT_EQ(Data().characters.size(), 1u);
  EXPECT_EQ(Data().characters[0].id, 101);
  EXPECT_FALSE(Data().IsUnlockCharacter(101)) << "the gallery waits for the merge effect";
  Seconds(2.5f);
  EXPECT_TRUE(Data().IsUnlockCharacter(101));
  auto* announcement = hud->GetPopup<NewCharacterPopup>();
  ASSERT_NE(announcement, nullptr);
  EXPECT_TRUE(announcement->gameObject().activeSelf()) << "the new fighter announced";
}

}  // namespace
}  // namespace hud_test
