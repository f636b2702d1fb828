// The places where the HUD hands over to the tutorial that plugs into it,
// and the buy of the tutorial's melee step, which lands next to a tier-0
// melee fighter so that the two can merge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "content/ui/SceneEventSystem.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;
using Game::Config::CharacterType;

class HudHooks : public HudTest {
 protected:
  // Every hook writes down its call.
  void Record() {
    auto& t = hud->tutorial;
    t.CheckTutorial = [this] { calls.push_back("CheckTutorial"); };
    t.CheckTutorialMoveCharacter = [this] { calls.push_back("CheckTutorialMoveCharacter"); };
    t.CheckTutorialMergeCharacter = [this] { calls.push_back("CheckTutorialMergeCharacter"); };
    t.FinishTutorialBuy2Character = [this] { calls.push_back("FinishTutorialBuy2Character"); };
    t.BuyPressed = [this](CharacterType type) {
      calls.push_back(type == CharacterType::Melee ? "BuyPressed melee" : "BuyPressed range");
    };
    t.StartFight = [this] { calls.push_back("StartFight"); };
    t.DragBegan = [this] { calls.push_back("DragBegan"); };
    t.DragEnded = [this](bool changed) { calls.push_back(changed ? "DragEnded moved" : "DragEnded stayed"); };
    t.Merged = [this] { calls.push_back("Merged"); };
  }
  std::vector<std::string> calls;
};

TEST_F(HudHooks, TheTutorialIsAskedAtEachLevelsSetUp) {
  GameData::Save(GameData::CreateGameData());
  GameData::Load();
  Content::BuildSceneEventSystem();
  board = Content::BuildMainBoard();
  manager = board.manager;
  scene = Content::BuildMainHud(board);
  hud = scene.controller;
  popup = scene.resultPopup;
  Record();
  Frames(5);
  EXPECT_TRUE(calls.empty()) << "at the end of the start frame and five more";
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"CheckTutorial"}));
  calls.clear();
  EndFight(Team::Enemy);
  Seconds(1.7f);
  popup->HandleNoThanks();
  Seconds(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"CheckTutorial"})) << "again once the result popup has hidden";
}

TEST_F(HudHooks, BuysDragsMergesAndTheFightHandOver) {
  StartScene(3, 0, {{0, 0, 100}, {1, 0, 100}});
  Record();
  hud->SpawnRange();
  Drag({0, 0}, {0, 0});
  Drag({1, 0}, {0, 0});  // a merge, then its drop
  hud->StartGame();
  EXPECT_EQ(calls, (std::vector<std::string>{"BuyPressed range", "DragBegan", "DragEnded stayed", "DragBegan",
                                             "Merged", "DragEnded moved", "StartFight"}));
}

TEST_F(HudHooks, ABuyShortOfCoinsEndsTheBuyBothStep) {
  StartScene(6, 0, {{2, 0, 104}});
  Record();
  hud->SpawnMelee();
  EXPECT_EQ(calls, (std::vector<std::string>{"BuyPressed melee", "FinishTutorialBuy2Character"}));
}

struct MeleeStepCase {
  const char* name;
  std::vector<LevelCellData> board;
  Cell expected;
};

class TutorialMeleeBuy : public HudHooks, public testing::WithParamInterface<MeleeStepCase> {};

// The tutorial has set its melee step going; the buy ends it (through the
// hook) and lands beside the tier-0 melee fighter, but for (0, 0): a first
// free neighbour there sends the buy to the ordinary first free melee cell.
TEST_P(TutorialMeleeBuy, LandsBesideATierZeroMelee) {
  const MeleeStepCase& c = GetParam();
  StartScene(3, 0, c.board);
  Record();
  hud->insideTutorialBuyMergeCharacter = true;
  hud->tutorial.BuyPressed = [this](CharacterType) { hud->insideTutorialBuyMergeCharacter = false; };
  hud->SpawnMelee();
  NewCharacter* bought = PlayerAt(c.expected.x, c.expected.y);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->Id, 100);
  EXPECT_EQ(calls, (std::vector<std::string>{"CheckTutorialMergeCharacter"}));
}

INSTANTIATE_TEST_SUITE_P(Boards, TutorialMeleeBuy,
                         testing::Values(MeleeStepCase{"LeftOfIt", {{2, 1, 100}}, {1, 1}},
                                         MeleeStepCase{"ItsLeftTaken", {{2, 1, 100}, {1, 1, 3}}, {3, 1}},
                                         MeleeStepCase{"BelowIt", {{0, 2, 100}, {1, 2, 3}}, {0, 1}},
                                         MeleeStepCase{"TheCornerIsPassedOver", {{1, 0, 100}, {2, 0, 3}}, {0, 2}}),
                         [](const testing::TestParamInfo<MeleeStepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hud_test
