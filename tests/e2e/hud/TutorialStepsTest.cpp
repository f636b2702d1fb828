// The tutorial of the first four levels in the main scene, played with
// touches where its hand points: the steps of each level, the buttons each
// leaves, the events of the steps done, the roads around them (a player who
// has dragged before, a drop back in its own cell, a plain move in the
// merge step, a run started again inside level 3), and that a step that
// ends leaves no hand, pulse or flag behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/popups/TutorialPopup.h"

namespace hud_test {
namespace {

using Game::Battle::Cell;
using Game::Battle::GameUIController;
using Game::Scripts::TutorialPopup;
using engine::Vector3;

// A first launch's board: a tier-0 melee in the middle of the first row and
// a tier-1 ranged fighter on its left.
const std::vector<LevelCellData> kFirstBoard{{2, 0, 100}, {1, 0, 1}};
constexpr Vector3 kHandOffset = TutorialPopup::DRAG_HAND_OFFSET;
constexpr Vector3 kLift{0, TutorialPopup::UPWARD_LIFT, 0};

::testing::AssertionResult Near(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
  if (Vector3::Distance(got, want) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y
                                       << ")";
}

class TutorialSteps : public HudTest {
 protected:
  // The level set up, and the tutorial's look at it done (five frames after
  // the start, and its hand 0.1 s later).
  void Begin(int level, std::vector<LevelCellData> board = kFirstBoard, double coin = 500) {
    StartScene(level, coin, std::move(board));
    Seconds(0.25f);
  }
  static void FinishAllSteps() {
    GameData::SetEnableTutorialStartFighting(false);
    GameData::SetEnableTutorialBuyMoveCharacter(false);
    GameData::SetEnableTutorialMoveCharacter(false);
    GameData::SetEnableTutorialBuyMergeCharacter(false);
    GameData::SetEnableTutorialMergeCharacter(false);
    GameData::SetEnableTutorialFightingMergeCharacter(false);
    GameData::SetEnableTutorialBuy2Character(false);
  }
  // The result popup of the fight that ended, closed; the next set-up and
  // the tutorial's look at it.
  void CloseResult() {
    Seconds(1.7f);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    popup->HandleNoThanks();
    ASSERT_TRUE(WaitForLevel());
    Seconds(0.25f);
  }
  // The fight played to its end.
  void FightToTheEnd() {
    for (int i = 0; i < 60 * 60 && manager->IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(manager->IsRunning());
  }
  void PressHand() { TapAt(HandPoint()); }
  // The hand shows the button, `offset` from its centre.
  ::testing::AssertionResult HandOn(const engine::Ref<KIT::KitButton>& button, Vector3 offset) const {
    if (!HandShown()) return ::testing::AssertionFailure() << "no hand";
    return Near(HandPoint(), button->transform().position() + offset);
  }
  bool ArrowShown() const { return hud->tutorialPopup->arrow->gameObject().activeInHierarchy(); }
  bool MaskShown() const { return hud->tutorialPopup->mask_tut2->activeInHierarchy(); }
  float AnchoredX(const engine::Ref<KIT::KitButton>& button) const {
    return button->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x;
  }
  float Scale(const engine::Ref<KIT::KitButton>& button) const { return button->transform().localScale().x; }
  std::vector<std::string> StepEvents() const {
    std::vector<std::string> steps;
    for (const std::string& e : Events()) {
      if (e.rfind("v4_tut_done_step_", 0) == 0) steps.push_back(e.substr(17));
    }
    return steps;
  }
  // Only the start button among the buy and start buttons.
  void ExpectOnlyStart() const {
    EXPECT_TRUE(Shown(hud->btn_start));
    EXPECT_FALSE(Shown(hud->btn_melee));
    EXPECT_FALSE(Shown(hud->btn_range));
    EXPECT_FALSE(Shown(hud->btn_melee_ads));
    EXPECT_FALSE(Shown(hud->btn_range_ads));
  }
  void ExpectNoButtons() const {
    EXPECT_FALSE(Shown(hud->btn_start));
    EXPECT_FALSE(Shown(hud->btn_melee));
    EXPECT_FALSE(Shown(hud->btn_range));
  }
};

TEST_F(TutorialSteps, Level1TeachesTheStartAndNeverShowsItsHandAgain) {
  Begin(1, {});  // nobody on the board: the fight is lost at once
  ExpectOnlyStart();
  EXPECT_FALSE(Shown(hud->btn_setting));
  EXPECT_FALSE(Shown(hud->btn_MyCards));
  EXPECT_TRUE(HandOn(hud->btn_start, GameUIController::OFFSET_TUTORIAL_BUTTON_START));
  EXPECT_FALSE(ArrowShown());
  PressHand();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"001"}));
  EXPECT_FALSE(GameData::EnableTutorialStartFighting());
  EXPECT_FALSE(HandShown());

  CloseResult();
  ASSERT_EQ(Data().level, 1) << "lost, played again";
  ExpectOnlyStart();
  Seconds(1);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"001"}));
}

TEST_F(TutorialSteps, Level2BuysARangedFighterThenDragsTheMeleeUp) {
  Begin(2);
  EXPECT_TRUE(Shown(hud->btn_range));
  EXPECT_FALSE(Shown(hud->btn_melee));
  EXPECT_FALSE(Shown(hud->btn_start));
  EXPECT_TRUE(HandOn(hud->btn_range, GameUIController::OFFSET_TUTORIAL_BUTTON_BUY));
  EXPECT_TRUE(MaskShown());
  PressHand();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"002"}));
  EXPECT_FALSE(GameData::EnableTutorialBuyMoveCharacter());
  ASSERT_NE(PlayerAt(0, 0), nullptr) << "the ranged fighter in the corner";
  EXPECT_EQ(PlayerAt(0, 0)->Id, 0);

  Seconds(0.2f);
  ExpectNoButtons();
  EXPECT_FALSE(MaskShown());
  EXPECT_TRUE(ArrowShown());
  Vector3 from, to;
  ASSERT_TRUE(FollowDragHand(from, to));
  EXPECT_TRUE(Near(from, Centre(2, 0) + kLift + kHandOffset)) << "an upward drag starts above the fighter";
  EXPECT_TRUE(Near(to, Centre(2, 2) + kHandOffset));
  DragPoints(from, to);
  ASSERT_NE(PlayerAt(2, 2), nullptr);
  EXPECT_EQ(PlayerAt(2, 2)->Id, 100);
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"002", "003"}));
  EXPECT_TRUE(Shown(hud->btn_start));
  Frames(3);
  EXPECT_TRUE(HandOn(hud->btn_start, GameUIController::OFFSET_TUTORIAL_BUTTON_START));
  PressHand();
  EXPECT_TRUE(manager->IsRunning());
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"002", "003", "004"}));
  EXPECT_FALSE(GameData::EnableTutorialMoveCharacter());
  EXPECT_FALSE(HandShown());
}

TEST_F(TutorialSteps, Level2ShowsAPlayerWhoHasDraggedBeforeOnlyTheFight) {
  GameData::SetEnableTutorialBuyMoveCharacter(false);
  GameData::SetAnyTimeDragCharacter(true);
  Begin(2, {{2, 0, 100}, {1, 0, 1}, {0, 0, 0}});
  ExpectOnlyStart();
  EXPECT_TRUE(HandOn(hud->btn_start, GameUIController::OFFSET_TUTORIAL_BUTTON_START));
  PressHand();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"004"})) << "done at the fight, without its drag";
  EXPECT_FALSE(GameData::EnableTutorialMoveCharacter());
}

TEST_F(TutorialSteps, Level2ADropBackInItsCellCompletesNothing) {
  GameData::SetEnableTutorialBuyMoveCharacter(false);
  Begin(2, {{2, 0, 100}, {1, 0, 1}, {0, 0, 0}});
  ASSERT_TRUE(HandShown());
  Drag({2, 0}, {2, 0});
  EXPECT_TRUE(StepEvents().empty());
  ExpectNoButtons();
  EXPECT_TRUE(GameData::EnableTutorialMoveCharacter());
  EXPECT_TRUE(HandShown()) << "the drag hand stays, the only guide on a board with no button";
  Drag({2, 0}, {4, 1});
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"003"})) << "any other cell will do";
}

TEST_F(TutorialSteps, Level3BuysAMeleeBesideTheOtherAndMergesThem) {
  Begin(3, {{2, 0, 100}, {1, 0, 1}, {0, 0, 0}});
  EXPECT_TRUE(Shown(hud->btn_melee));
  EXPECT_EQ(AnchoredX(hud->btn_melee), 0) << "centred";
  EXPECT_FALSE(Shown(hud->btn_range));
  EXPECT_FALSE(Shown(hud->btn_start));
  EXPECT_TRUE(HandOn(hud->btn_melee, GameUIController::OFFSET_TUTORIAL_BUTTON_BUY));
  EXPECT_TRUE(MaskShown());
  PressHand();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"005"}));
  ASSERT_NE(PlayerAt(3, 0), nullptr) << "beside the other, its left taken";
  EXPECT_EQ(PlayerAt(3, 0)->Id, 100);

  ExpectNoButtons();
  EXPECT_EQ(AnchoredX(hud->btn_melee), AnchoredX(hud->btn_melee_ads)) << "back in its place";
  EXPECT_TRUE(ArrowShown());
  EXPECT_NEAR(hud->tutorialPopup->pivot_arrow->transform().eulerAngles().z, 90, 0.01f) << "pointing left";
  Vector3 from, to;
  ASSERT_TRUE(FollowDragHand(from, to));
  EXPECT_TRUE(Near(from, Centre(3, 0) + kHandOffset)) << "from the one further right, no lift sideways";
  EXPECT_TRUE(Near(to, Centre(2, 0) + kHandOffset));
  DragPoints(from, to);
  ASSERT_NE(PlayerAt(2, 0), nullptr);
  EXPECT_EQ(PlayerAt(2, 0)->Id, 101);
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"005", "006"}));
  EXPECT_FALSE(GameData::EnableTutorialMergeCharacter()) << "the merge is done for good";
  EXPECT_TRUE(Shown(hud->btn_start));
  Frames(3);
  EXPECT_TRUE(HandOn(hud->btn_start, GameUIController::OFFSET_TUTORIAL_BUTTON_START));
  PressHand();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"005", "006", "007"}));
  EXPECT_FALSE(GameData::EnableTutorialFightingMergeCharacter());
  EXPECT_FALSE(HandShown());
}

// A run started again after the melee buy: the fight step and the merge's
// hand, which a plain move of one of the two brings back between their
// new cells.
TEST_F(TutorialSteps, Level3APlainMoveInTheMergeBringsTheHandBack) {
  GameData::SetEnableTutorialBuyMergeCharacter(false);
  Begin(3, {{2, 0, 100}, {3, 0, 100}, {1, 0, 1}});
  ExpectNoButtons();
  Vector3 from, to;
  ASSERT_TRUE(FollowDragHand(from, to)) << "the merge keeps its own hand";
  EXPECT_TRUE(Near(from, Centre(3, 0) + kHandOffset));
  Drag({3, 0}, {3, 2});
  ASSERT_NE(PlayerAt(3, 2), nullptr);
  EXPECT_TRUE(StepEvents().empty());
  ASSERT_TRUE(FollowDragHand(from, to));
  EXPECT_TRUE(Near(from, Centre(3, 2) + kHandOffset)) << "a downward drag is not raised";
  EXPECT_TRUE(Near(to, Centre(2, 0) + kHandOffset));
  DragPoints(from, to);
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"006"}));
  Frames(3);
  PressHand();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"006", "007"}));
}

struct BuyBesideCase {
  const char* name;
  std::vector<LevelCellData> board;
  Cell expected;
};

class TutorialMeleeBuy : public TutorialSteps, public testing::WithParamInterface<BuyBesideCase> {};

// The tutorial's melee lands beside the tier-0 melee, but for (0, 0): a
// first free neighbour there sends it to the first free melee cell.
TEST_P(TutorialMeleeBuy, LandsBesideATierZeroMelee) {
  const BuyBesideCase& c = GetParam();
  Begin(3, c.board);
  ASSERT_TRUE(hud->insideTutorialBuyMergeCharacter);
  hud->SpawnMelee();
  NewCharacter* bought = PlayerAt(c.expected.x, c.expected.y);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->Id, 100);
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"005"}));
  EXPECT_TRUE(HandShown()) << "the merge's hand";
}

INSTANTIATE_TEST_SUITE_P(Boards, TutorialMeleeBuy,
                         testing::Values(BuyBesideCase{"LeftOfIt", {{2, 1, 100}}, {1, 1}},
                                         BuyBesideCase{"ItsLeftTaken", {{2, 1, 100}, {1, 1, 3}}, {3, 1}},
                                         BuyBesideCase{"BelowIt", {{0, 2, 100}, {1, 2, 3}}, {0, 1}},
                                         BuyBesideCase{"TheCornerIsPassedOver", {{1, 0, 100}, {2, 0, 3}}, {0, 2}}),
                         [](const testing::TestParamInfo<BuyBesideCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialSteps, Level4SendsTheHandAndThePulseFromOneBuyButtonToTheOther) {
  Remote("enable_daily", 0);  // its first showing would cover the buttons
  Begin(4, kFirstBoard, 100000);
  EXPECT_TRUE(Shown(hud->btn_melee));
  EXPECT_TRUE(Shown(hud->btn_range));
  EXPECT_TRUE(Shown(hud->btn_start));
  EXPECT_TRUE(Shown(hud->btn_setting));
  EXPECT_TRUE(HandOn(hud->btn_melee, {}));
  float smallest = 2, largest = 0;
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    smallest = std::min(smallest, Scale(hud->btn_melee));
    largest = std::max(largest, Scale(hud->btn_melee));
    EXPECT_EQ(Scale(hud->btn_range), 1);
  }
  EXPECT_NEAR(smallest, 0.9f, 0.01f);
  EXPECT_NEAR(largest, 1.1f, 0.01f);

  PressHand();
  EXPECT_TRUE(HandOn(hud->btn_range, {}));
  EXPECT_EQ(Scale(hud->btn_melee), 1);
  Frames(10);
  EXPECT_NE(Scale(hud->btn_range), 1) << "the pulse on the other button";
  PressHand();
  EXPECT_TRUE(HandOn(hud->btn_melee, {}));
  EXPECT_EQ(Fighters(Team::Player).size(), kFirstBoard.size() + 2);
  EXPECT_TRUE(StepEvents().empty()) << "the step sends nothing";
}

struct EndOfBothBuys {
  const char* name;
  void (*end)(TutorialSteps& test, GameUIController& hud);
};

class Level4StepEnd : public TutorialSteps, public testing::WithParamInterface<EndOfBothBuys> {};

TEST_P(Level4StepEnd, LeavesNoHandNorPulse) {
  Begin(4, kFirstBoard, 100000);
  ASSERT_TRUE(hud->insideTutorialBuy2Character);
  Frames(10);  // the melee button pulsing, away from its size
  ASSERT_NE(Scale(hud->btn_melee), 1);
  GetParam().end(*this, *hud);
  EXPECT_FALSE(hud->insideTutorialBuy2Character);
  EXPECT_FALSE(GameData::EnableTutorialBuy2Character());
  EXPECT_FALSE(HandShown());
  Seconds(0.5f);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Scale(hud->btn_melee), 1);
  EXPECT_EQ(Scale(hud->btn_range), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Level4StepEnd,
    testing::Values(EndOfBothBuys{"TheFight", [](TutorialSteps&, GameUIController& hud) { hud.StartGame(); }},
                    EndOfBothBuys{"ABuyShortOfCoins",
                                  [](TutorialSteps&, GameUIController& hud) {
                                    GameData::Instance()->coin = 0;
                                    hud.SpawnMelee();
                                  }},
                    EndOfBothBuys{"CoinsBelowAPrice",
                                  [](TutorialSteps&, GameUIController& hud) {
                                    GameData::Instance()->coin = 0;
                                    hud.UpdateLayoutButton();
                                  }}),
    [](const testing::TestParamInfo<EndOfBothBuys>& info) { return std::string(info.param.name); });

// A run started again at level 4 with the coins short of a price: the step
// ends as it is set up, the buy buttons stay as the coins lay them out (an
// advert twin alone in its place), and no hand nor pulse comes.
TEST_F(TutorialSteps, Level4ShortOfCoinsAtTheStartOfARunShowsNoStep) {
  Remote("enable_daily", 0);
  Begin(4, kFirstBoard, 0);
  EXPECT_FALSE(hud->insideTutorialBuy2Character);
  EXPECT_FALSE(GameData::EnableTutorialBuy2Character());
  Seconds(0.5f);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Scale(hud->btn_melee), 1);
  EXPECT_EQ(Scale(hud->btn_range), 1);
  EXPECT_FALSE(Shown(hud->btn_melee) && Shown(hud->btn_melee_ads)) << "two buttons in one place";
  EXPECT_FALSE(Shown(hud->btn_range) && Shown(hud->btn_range_ads)) << "two buttons in one place";
}

TEST_F(TutorialSteps, AFightStartedRightAfterTheMergeShowsNoHand) {
  GameData::SetEnableTutorialBuyMergeCharacter(false);
  Begin(3, {{2, 0, 100}, {3, 0, 100}, {1, 0, 1}});
  Drag({3, 0}, {2, 0});
  ASSERT_EQ(StepEvents(), (std::vector<std::string>{"006"}));
  hud->StartGame();  // before the start hand's three frames are up
  Frames(5);
  EXPECT_FALSE(HandShown());
}

// Level 3 of a run started again after its merge: the fight step alone,
// won by three tier-6 melees, and the set-up of level 4 that follows.
class AfterTheFightStep : public TutorialSteps {
 protected:
  void WinLevel3() {
    GameData::SetEnableTutorialBuyMergeCharacter(false);
    GameData::SetEnableTutorialMergeCharacter(false);
    Begin(3, {{1, 0, 106}, {2, 0, 106}, {3, 0, 106}}, 0);
    ExpectOnlyStart();
    ASSERT_TRUE(HandOn(hud->btn_start, GameUIController::OFFSET_TUTORIAL_BUTTON_START));
    PressHand();
    ASSERT_EQ(StepEvents(), (std::vector<std::string>{"007"}));
    FightToTheEnd();
    CloseResult();
    ASSERT_EQ(Data().level, 4);
  }
};

// The tutorial looks at the next level before the layout does: with the
// coins of that win short of the melee price the level-4 step ends at once,
// and its hand and pulse, due 0.1 s later, do not come.
TEST_F(AfterTheFightStep, TheLevel4StepEndedByShortCoinsNeverShowsItsHand) {
  WinLevel3();
  ASSERT_LT(Data().coin, hud->priceOfMelee);
  EXPECT_FALSE(GameData::EnableTutorialBuy2Character());
  Seconds(0.5f);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(Scale(hud->btn_melee), 1);
  EXPECT_EQ(Scale(hud->btn_range), 1);
}

// The fight ended the melee-buy step that the fight step stood in for: a
// melee buy at level 4 is a plain one.
TEST_F(AfterTheFightStep, LeavesNoMeleeBuyStepForLevel4) {
  WinLevel3();
  hud->SpawnMelee();
  EXPECT_EQ(StepEvents(), (std::vector<std::string>{"007"}));
}

class AfterTheTutorial : public TutorialSteps, public testing::WithParamInterface<int> {};

TEST_P(AfterTheTutorial, LevelsOneToThreeShowOnlyTheStartButton) {
  FinishAllSteps();
  Begin(GetParam(), {});
  ExpectOnlyStart();
  EXPECT_FALSE(HandShown());
  hud->StartGame();  // nobody on the board: lost at once
  CloseResult();
  ExpectOnlyStart();
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(StepEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, AfterTheTutorial, testing::Values(1, 2, 3));

}  // namespace
}  // namespace hud_test
