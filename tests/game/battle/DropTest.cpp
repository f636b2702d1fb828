// The drag input and the drop: move, swap, merge, and every way back to the
// cell where the drag started; drags refused over the interface; a drag
// still held when the fight starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitPointerBlockers.h"
#include "framework/ui/UICustomInputModule.h"
#include "game/battle/Cell.h"
#include "game/battle/DragState.h"

namespace board_test {
namespace {

using Game::Battle::Cell;
using Game::Battle::DragState;
using Game::Config::CharacterType;
using LevelCellData = KIT::Template::Scripts::GameData::LevelCellData;

// Records what the manager reports during a drag. The separate lists keep the details, and the
// shared event list keeps the order between drags and merges. They fill up across several
// StartLevel calls within one test, so a test that loops must clear them or look only at the
// newest entries.
class DropTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Added to the manager that SetUp built. A test that calls RebuildManager would have to
    // register these listeners again.
    manager->OnDragCharacter.Add([this](NewCharacter* c, DragState state, engine::Vector3) {
      drags.emplace_back(c, state);
      events.push_back(state == DragState::End ? "end" : state == DragState::Begin ? "begin" : "update");
    });
    manager->OnMergeCharacter.Add([this](CharacterType type, int id, engine::Vector3 position) {
      merges.emplace_back(type, id, position);
      events.push_back("merge");
    });
  }

  // The live player fighters are exactly these, each at its cell's centre.
  void ExpectBoard(const std::vector<LevelCellData>& expected, const std::string& what) {
    // The count is what makes the board exact: the loop below finds the expected fighters but
    // wouldn't notice an extra one.
    EXPECT_EQ(manager->Count(Team::Player), static_cast<int>(expected.size())) << what;
    for (const LevelCellData& cell : expected) {
      NewCharacter* fighter = At(cell.x, cell.y);
      // A failed ASSERT leaves this helper only, before the null fighter is used; the calling test
      // goes on to its next case.
      ASSERT_NE(fighter, nullptr) << what << " " << cell.ToString();
      EXPECT_EQ(fighter->Id, cell.id) << what << " " << cell.ToString();
      EXPECT_EQ(fighter->Cell, Cell(cell.x, cell.y)) << what << " " << cell.ToString();
      EXPECT_EQ(fighter->Position(), Centre(cell.x, cell.y)) << what << " " << cell.ToString();
    }
  }

  // A full-screen interface element named `name`; a popup root when
  // `popup`, else a blocking element.
  engine::GameObject* AddBlocker(const std::string& name, bool popup) {
    // One event system serves the whole test. Callers destroy the canvas between cases but leave
    // this object, so later calls reuse it.
    if (!engine::EventSystem::current()) {
      auto* events = engine::GameObject::Create("EventSystem");
      events->AddComponent<engine::EventSystem>();
      events->AddComponent<KIT::UICustomInputModule>();
    }
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    auto* root = engine::GameObject::Create(name, canvasObject);
    if (popup) root->AddComponent<KIT::KitPopupBlocker>();
    // For a popup the touch lands on a child panel while the marker sits on its parent, so the
    // block must be found by looking up from the element hit. For a plain blocker both are the
    // same object, and the loop below just stretches it twice.
    auto* element = popup ? engine::GameObject::Create("Panel", root) : root;
    for (engine::GameObject* stretched : {root, element}) {
      auto* rect = engine::RectTransform::Of(*stretched);
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
      rect->SetSizeDelta({0, 0});
    }
    element->AddComponent<engine::Image>();
    if (!popup) element->AddComponent<KIT::KitDragBlocker>();
    // Lays the canvas out at once, so the stretched image already covers the screen when the next
    // touch is tested against it.
    engine::Canvas::ForceUpdateCanvases();
    return root;
  }

  std::vector<std::pair<NewCharacter*, DragState>> drags;
  std::vector<std::tuple<CharacterType, int, engine::Vector3>> merges;
  std::vector<std::string> events;
};

TEST_F(DropTest, EveryDropEndsOnACellCentre) {
  const struct {
    const char* what;
    std::vector<LevelCellData> board;
    Cell from;
    engine::Vector3 to;
    std::vector<LevelCellData> after;
  } cases[] = {
      {"to a free cell", {LevelCellData(0, 0, 100)}, Cell(0, 0), {1.0f, -1.7f, 0}, {LevelCellData(3, 1, 100)}},
      {"on its own cell", {LevelCellData(0, 0, 100)}, Cell(0, 0), {-2.3f, -2.5f, 0}, {LevelCellData(0, 0, 100)}},
      {"on the middle line: row 2", {LevelCellData(0, 0, 100)}, Cell(0, 0), {0, 0, 0}, {LevelCellData(2, 2, 100)}},
      {"on another fighter: a swap",
       {LevelCellData(0, 0, 100), LevelCellData(1, 0, 1)},
       Cell(0, 0),
       {-1.04f, -2.7f, 0},
       {LevelCellData(1, 0, 100), LevelCellData(0, 0, 1)}},
      {"equal fighters: a merge",
       {LevelCellData(0, 0, 102), LevelCellData(1, 0, 102)},
       Cell(0, 0),
       {-1.04f, -2.7f, 0},
       {LevelCellData(1, 0, 103)}},
      {"ranged merge", {LevelCellData(3, 2, 9), LevelCellData(0, 1, 9)}, Cell(3, 2), {-2.08f, -1.62f, 0},
       {LevelCellData(0, 1, 10)}},
      {"top tier ranged: a swap",
       {LevelCellData(0, 0, 10), LevelCellData(1, 0, 10)},
       Cell(0, 0),
       {-1.04f, -2.7f, 0},
       {LevelCellData(1, 0, 10), LevelCellData(0, 0, 10)}},
      {"top tier melee: a swap",
       {LevelCellData(0, 0, 110), LevelCellData(4, 2, 110)},
       Cell(0, 0),
       {2.08f, -0.54f, 0},
       {LevelCellData(4, 2, 110), LevelCellData(0, 0, 110)}},
      {"equal tier, other type: a swap",
       {LevelCellData(0, 0, 104), LevelCellData(1, 0, 4)},
       Cell(0, 0),
       {-1.04f, -2.7f, 0},
       {LevelCellData(1, 0, 104), LevelCellData(0, 0, 4)}},
      {"an enemy row: back", {LevelCellData(0, 0, 100)}, Cell(0, 0), {0, 0.6f, 0}, {LevelCellData(0, 0, 100)}},
      {"above the board: back", {LevelCellData(0, 0, 100)}, Cell(0, 0), {0, 4.0f, 0}, {LevelCellData(0, 0, 100)}},
      {"left of the board: back", {LevelCellData(2, 1, 100)}, Cell(2, 1), {-3.0f, -1.6f, 0}, {LevelCellData(2, 1, 100)}},
  };
  for (const auto& c : cases) {
    // Setting up the level again replaces the board left by the previous case, so the cases don't
    // depend on their order.
    StartLevel(c.board, 1);
    Drag(Centre(c.from.x, c.from.y), c.to);
    ExpectBoard(c.after, c.what);
  }
}

TEST_F(DropTest, AMergeRaisesItsEventBeforeTheEndOfTheDrag) {
  StartLevel({LevelCellData(0, 0, 102), LevelCellData(1, 0, 102)}, 1);
  // Fetched before the drag, since the merge empties this cell. Afterwards the pointer is only
  // compared, not followed, because the dragged fighter may be gone by then.
  NewCharacter* dragged = At(0, 0);
  Drag(Centre(0, 0), Centre(1, 0));
  ASSERT_EQ(merges.size(), 1u);
  EXPECT_EQ(merges[0], std::make_tuple(CharacterType::Melee, 103, Centre(1, 0)));
  // Drag takes four frames, and each gives one "update": the touch's first frame adds "begin"
  // before its own, and the last frame adds "merge" and "end" after its own.
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "update", "update", "update", "update", "merge", "end"}))
      << "the frame of the touch's end follows the finger before the drop";
  EXPECT_EQ(drags.back().first, dragged) << "the end names the dragged fighter";
}

// The tier of the merged fighter decides: two of id 3 make tier 4 and send nothing, two of id 4
// make tier 5 and are reported. The event name carries the full new id, so melee tier 5 is
// reported as 105.
TEST_F(DropTest, MergesIntoTier5AndUpAreReported) {
  const struct {
    int id;
    std::vector<std::string> events;
  } cases[] = {{9, {"ev_merge_snorklet_10"}}, {3, {}}, {4, {"ev_merge_snorklet_5"}}, {104, {"ev_merge_snorklet_105"}}};
  for (const auto& c : cases) {
    StartLevel({LevelCellData(0, 0, c.id), LevelCellData(1, 0, c.id)}, 1);
    // Drops anything sent while the level was set up, leaving just the events of the drag to
    // compare.
    analytics.clear();
    Drag(Centre(0, 0), Centre(1, 0));
    EXPECT_EQ(analytics, c.events) << c.id;
    ASSERT_NE(At(1, 0), nullptr);
    EXPECT_EQ(At(1, 0)->Id, c.id + 1);
  }
}

TEST_F(DropTest, ADropOnAnItemThatIsNoPlayerFighterGoesBack) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  NewCharacter* enemy = Fighters(Team::Enemy).front();
  // Places an enemy in a player row by hand, which gives a cell that is occupied but has no player
  // fighter to swap or merge with. The dragged fighter must return and the refusal must be logged.
  manager->matrix->InsertToCell(enemy, Cell(2, 0));
  Drag(Centre(0, 0), Centre(2, 0));
  EXPECT_TRUE(Logged("not-found-target [2:0 - True]"));
  EXPECT_EQ(At(0, 0)->Position(), Centre(0, 0));
}

TEST_F(DropTest, ACellNamingAFighterThatIsGoneIsFree) {
  StartLevel({LevelCellData(0, 0, 100), LevelCellData(2, 0, 3)}, 1);
  // Destroys the fighter without telling the board, and the frame after it lets the destruction
  // happen. The drop must then count as a move to a free cell, not as a drop on an unknown item.
  engine::GameObject::Destroy(&At(2, 0)->gameObject());
  Frames(1);
  Drag(Centre(0, 0), Centre(2, 0));
  EXPECT_FALSE(Logged("not-found-target"));
  ASSERT_NE(At(2, 0), nullptr);
  EXPECT_EQ(At(2, 0)->Id, 100);
  EXPECT_EQ(At(2, 0)->Position(), Centre(2, 0));
}

// The slot of a cell where a fighter fell names it still when the pool has
// given it back as a fighter at another cell: the cell is free for a drop
// and for the secret box, and the fighter elsewhere stays where it is.
TEST_F(DropTest, ACellWhereAFighterFellIsFreeOnceItStandsElsewhere) {
  PoolFighters();
  StartLevel({LevelCellData(1, 1, 100)}, 1);
  // The object's address is kept before the fighter falls. It later proves that the pool handed
  // the same object back, without which the test wouldn't reach the case it is about.
  const engine::GameObject* body = &At(1, 1)->gameObject();
  Fall(At(1, 1));
  // The fighter at (3, 0) is listed first so that it receives the pooled object; the one at (0, 0)
  // is there to be dragged.
  StartLevel({LevelCellData(3, 0, 100), LevelCellData(0, 0, 0)}, 1);
  NewCharacter* elsewhere = At(3, 0);
  ASSERT_NE(elsewhere, nullptr);
  ASSERT_EQ(&elsewhere->gameObject(), body) << "the fallen fighter comes back as the first fighter spawned";

  bool listed = false;
  // Fifteen is the number of player cells, five columns by three rows. Asking for that many leaves
  // nothing to chance: if the cell counts as free, it must be in the result.
  for (const Cell& cell : manager->GetRandomEmptyPlayerCells(15)) listed = listed || (cell.x == 1 && cell.y == 1);
  EXPECT_TRUE(listed) << "a free cell for the secret box";
  // Drops onto the old cell. Were its slot still believed, the fighter now at (3, 0) would be
  // swapped or moved, so the checks below look at both cells.
  Drag(Centre(0, 0), Centre(1, 1));
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->Id, 0);
  EXPECT_EQ(At(3, 0), elsewhere);
  EXPECT_EQ(elsewhere->Position(), Centre(3, 0));
  EXPECT_EQ(At(0, 0), nullptr);
}

TEST_F(DropTest, TheDraggedFighterFollowsTheFingerFromTheFirstFrame) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  NewCharacter* fighter = At(0, 0);
  // The touch is off the fighter's centre on purpose. After one frame the fighter sits exactly
  // under the finger, so the distance between finger and centre isn't kept during the drag.
  const engine::Vector3 touch = Centre(0, 0) + engine::Vector3(0.2f, 0.3f, 0);
  engine::Input::PointerDown(0, ScreenOf(touch));
  Frames(1);
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0].second, DragState::Begin);
  EXPECT_EQ(drags[1].second, DragState::Update);
  EXPECT_NEAR(fighter->Position().x, touch.x, 1e-3);
  EXPECT_NEAR(fighter->Position().y, touch.y, 1e-3);
  engine::Ref<NewCharacter> recorded;
  // Reads the board's own record of the starting cell, which must still name the fighter although
  // it has been moved visibly.
  manager->matrix->FindObject(Cell(0, 0), recorded);
  EXPECT_EQ(recorded.get(), fighter) << "the board changes only at the drop";
  engine::Input::PointerUp(0, ScreenOf(touch));
  Frames(1);
}

// Cell (2, 3) holds the enemy of level 1, and (4, 2) is an empty player cell, so both ways of
// missing a player fighter are tried.
TEST_F(DropTest, NoDragStartsOnAnEnemyOrOnNothing) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  for (const engine::Vector3& at : {Centre(2, 3), Centre(4, 2)}) {
    engine::Input::PointerDown(0, ScreenOf(at));
    Frames(1);
    engine::Input::PointerUp(0, ScreenOf(at));
    Frames(1);
  }
  EXPECT_TRUE(drags.empty());
}

TEST_F(DropTest, NoDragStartsOverAPopupOrABlockingElement) {
  const struct {
    const char* name;
    bool popup;
    const char* log;
  } cases[] = {{"WinPopup", true, "block = popup: WinPopup"}, {"BlockUI", false, "block = BlockUI: BlockUI"}};
  for (const auto& c : cases) {
    StartLevel({LevelCellData(0, 0, 100)}, 1);
    drags.clear();
    // The blocker stands before the touch goes down, so what is tested is refusing to start a
    // drag. A blocker that appears under a running drag is a separate test below.
    engine::GameObject* blocker = AddBlocker(c.name, c.popup);
    engine::Input::PointerDown(0, ScreenOf(Centre(0, 0)));
    Frames(1);
    engine::Input::PointerUp(0, ScreenOf(Centre(0, 0)));
    Frames(1);
    EXPECT_TRUE(drags.empty()) << c.name;
    EXPECT_TRUE(Logged(c.log)) << c.name;
    // The parent is the canvas, so the whole blocker goes with it. Left in place, it would cover
    // the screen in the next case and could produce the wrong log line.
    engine::GameObject::Destroy(blocker->parent());
    Frames(1);
  }
}

// The frame that meets the blocker ends the drag but still uses the new finger position: the
// fighter lands on (4, 2), not on (3, 1) where the previous frame had left it.
TEST_F(DropTest, ABlockingElementUnderADragDropsItAtOnce) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  engine::Input::PointerDown(0, ScreenOf(Centre(0, 0)));
  Frames(1);
  engine::Input::PointerMove(0, ScreenOf(Centre(3, 1)));
  Frames(1);
  AddBlocker("BlockUI", false);
  engine::Input::PointerMove(0, ScreenOf(Centre(4, 2)));
  Frames(1);
  ASSERT_FALSE(drags.empty());
  EXPECT_EQ(drags.back().second, DragState::End);
  EXPECT_TRUE(Logged("block = BlockUI: BlockUI"));
  ExpectBoard({LevelCellData(4, 2, 100)}, "dropped where the finger is");
  engine::Input::PointerUp(0, ScreenOf(Centre(4, 2)));
  Frames(1);
  // The four entries are begin and update from the first frame, update from the move, and end from
  // the block. Lifting the finger must not add a second end or drop the fighter again.
  EXPECT_EQ(drags.size(), 4u) << "nothing more at the touch's end";
}

TEST_F(DropTest, ADragHeldWhenTheFightStartsGoesBackAndItsTouchDropsNothing) {
  // Both fighters have id 100, so dropping one on the other would merge them. That makes a drop by
  // mistake visible as a count of one instead of two.
  StartLevel({LevelCellData(0, 0, 100), LevelCellData(3, 1, 100)}, 1);
  NewCharacter* dragged = At(0, 0);
  engine::Input::PointerDown(0, ScreenOf(Centre(0, 0)));
  Frames(1);
  engine::Input::PointerMove(0, ScreenOf(Centre(3, 1)));
  Frames(1);

  // No frame is stepped before the checks that follow: the drag must end, and the fighter must be
  // back at its cell, by the time StartBattle returns.
  manager->StartBattle();
  EXPECT_EQ(drags.back(), std::make_pair(dragged, DragState::End));
  EXPECT_EQ(dragged->Position(), Centre(0, 0));
  EXPECT_EQ(At(0, 0), dragged);
  EXPECT_FALSE(manager->currentDragDrop.alive());
  const std::size_t seen = drags.size();

  // The finger is still down from before the fight and now lifts over the other fighter. The
  // number of drag events taken above must not change.
  engine::Input::PointerUp(0, ScreenOf(Centre(3, 1)));
  Frames(1);
  EXPECT_EQ(drags.size(), seen);
  EXPECT_EQ(At(0, 0), dragged) << "no merge with the fighter under the finger";
  EXPECT_EQ(manager->Count(Team::Player), 2);
}

TEST_F(DropTest, ACancelledTouchKeepsTheDragForTheNextTouchToEnd) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  NewCharacter* fighter = At(0, 0);
  auto expectAt = [fighter](const engine::Vector3& p, const char* what) {
    EXPECT_NEAR(fighter->Position().x, p.x, 1e-3) << what;
    EXPECT_NEAR(fighter->Position().y, p.y, 1e-3) << what;
  };
  engine::Input::PointerDown(0, ScreenOf(Centre(0, 0)));
  Frames(1);
  engine::Input::PointerMove(0, ScreenOf(Centre(3, 1)));
  Frames(1);
  engine::Input::PointerCancel(0, ScreenOf(Centre(3, 1)));
  // Two frames pass so that an end raised late would also be caught. The drag stays alive with no
  // finger on the screen.
  Frames(2);
  EXPECT_NE(drags.back().second, DragState::End);
  EXPECT_TRUE(manager->currentDragDrop.alive());
  expectAt(Centre(3, 1), "held where the touch was cancelled");

  // The new touch goes down on an empty cell far from the held fighter, and the fighter jumps to
  // it. It needn't be touched itself, because the drag is already running.
  engine::Input::PointerDown(0, ScreenOf(Centre(4, 2)));
  Frames(1);
  expectAt(Centre(4, 2), "follows the next touch");
  engine::Input::PointerMove(0, ScreenOf(Centre(2, 2)));
  Frames(1);
  engine::Input::PointerUp(0, ScreenOf(Centre(2, 2)));
  Frames(1);
  EXPECT_EQ(drags.back().second, DragState::End);
  // One begin across both touches shows that the second continued the old drag and didn't start
  // another.
  EXPECT_EQ(std::count_if(drags.begin(), drags.end(), [](const auto& d) { return d.second == DragState::Begin; }), 1);
  ExpectBoard({LevelCellData(2, 2, 100)}, "dropped where the next touch ended");
}

TEST_F(DropTest, NoDragStartsDuringAFight) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  manager->StartBattle();
  // Asks the fighter for its own position rather than the cell's centre, so the touch hits it
  // wherever the start of the fight has put it. Otherwise an empty list could simply mean that the
  // touch missed.
  engine::Input::PointerDown(0, ScreenOf(At(0, 0)->Position()));
  Frames(1);
  EXPECT_TRUE(drags.empty());
}

}  // namespace
}  // namespace board_test
