/*
 * Checks the board's coordinates and its record of who stands where. A world position is turned
 * into a cell by rounding, with or without clamping, and a cell is turned back into the position
 * of its centre. Occupancy is kept twice: a slot per cell, read by FindObject, and an entry per
 * item in obstacles, read by FindCell. The two can disagree, so a move has to remove the item at
 * its old cell before inserting it at the new one. The Grid tests each start with an empty board
 * of 6 rows and 5 columns.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "game/battle/Cell.h"
#include "game/battle/Const.h"
#include "game/battle/Matrix.h"
#include "game/battle/Team.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Game::Battle::Cell;
using Game::Battle::Const;
using Game::Battle::Matrix;
using Game::Battle::Team;
using Game::Battle::TeamMethod;

namespace Game::Battle {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of Cell;
// failed comparisons then print the cell's text.
void PrintTo(const Cell& c, std::ostream* os) { *os << c.ToString(); }
}  // namespace Game::Battle

namespace {

// An empty component is enough for an item: the grid is tested without any fighter.
struct Piece : engine::Component {};

TEST(Cell, ValidOnlyWhenMadeAndComparedByIndicesAlone) {
  EXPECT_FALSE(Cell().IsValid());
  EXPECT_TRUE(Cell(0, 0).IsValid());
  EXPECT_TRUE((Cell(1, 2) + Cell(-1, -2)).IsValid());
  // Equality leaves out the validity flag, so a cell that was never set equals the real cell (0,
  // 0); only IsValid tells them apart.
  EXPECT_EQ(Cell(0, 0), Cell());
  EXPECT_EQ(Cell(3, 1) - Cell(1, 1), Cell(2, 0));
  EXPECT_TRUE(Cell(1, 2).Equals(Cell(1, 2)));
  EXPECT_FALSE(Cell(1, 2) == Cell(2, 1));
  // The hash has to agree with that equality and still keep (1, 2) and (2, 1) apart as two
  // members.
  std::unordered_set<Cell> set{Cell(1, 2), Cell(2, 1)};
  EXPECT_EQ(set.count(Cell(1, 2)), 1u);
  EXPECT_EQ(set.count(Cell(1, 1)), 0u);
}

// A position far off the board saturates its cell index; stepping from
// there wraps around the 32-bit range instead of overflowing.
TEST(Cell, SumsAndDifferencesWrapAtTheEndsOfTheRange) {
  EXPECT_EQ(Cell(INT32_MAX, INT32_MIN) + Cell(1, -1), Cell(INT32_MIN, INT32_MAX));
  EXPECT_EQ(Cell(INT32_MIN, INT32_MAX) - Cell(1, -1), Cell(INT32_MAX, INT32_MIN));
  EXPECT_EQ(Cell(INT32_MIN, 0) - Cell(INT32_MIN, 0), Cell(0, 0));
}

TEST(Cell, DistanceIsChebyshevAndTextShowsValidity) {
  EXPECT_EQ(Cell::Distance(Cell(0, 0), Cell(2, 1)), 2);
  EXPECT_EQ(Cell::Distance(Cell(3, 3), Cell(2, 2)), 1);
  // The larger of the two index differences counts: max(4, 5) = 5, so a diagonal step costs the
  // same as a straight one.
  EXPECT_EQ(Cell::Distance(Cell(4, 0), Cell(0, 5)), 5);
  EXPECT_EQ(Cell(2, 0).ToString(), "[2:0 - True]");
  EXPECT_EQ(Cell().ToString(), "[0:0 - False]");
}

TEST(Team, OpponentOfEnemyIsPlayerAndOfEverythingElseEnemy) {
  EXPECT_EQ(TeamMethod::ToOpponent(Team::Enemy), Team::Player);
  EXPECT_EQ(TeamMethod::ToOpponent(Team::Player), Team::Enemy);
  EXPECT_EQ(TeamMethod::ToOpponent(static_cast<Team>(7)), Team::Enemy);
}

class Grid : public testing_support::RuntimeTest {
 protected:
  Matrix<Piece>* grid = nullptr;
  void SetUp() override {
    // The base set-up comes first, as the board's GameObject is created in the runtime it
    // prepares.
    RuntimeTest::SetUp();
    grid = GameObject::Create("Board")->AddComponent<Matrix<Piece>>();
    grid->Init(Const::MATRIX_ROW, Const::MATRIX_COL, Const::MATRIX_CELL_SIZE);
  }
  Piece* NewPiece() { return GameObject::Create("piece")->AddComponent<Piece>(); }
  // Uses the overload without bounds, so positions off the board give indices outside it, such as
  // -1.
  Cell CellAt(float x, float y) {
    Cell c;
    grid->PositionToCell(Vector3(x, y, 0), c);
    return c;
  }
};

// The board is centred on the origin: 5 columns of 1.04 make 5.2 and 6 rows of 1.08 make 6.48, so
// it starts at -2.6 and -3.24. A centre lies half a cell further in: -2.6 + 0.52 = -2.08 for
// column 0.
TEST_F(Grid, GeometryOfTheGameBoard) {
  EXPECT_EQ(grid->Row(), 6);
  EXPECT_EQ(grid->Col(), 5);
  EXPECT_FLOAT_EQ(grid->width, 5.2f);
  EXPECT_FLOAT_EQ(grid->height, 6.48f);
  EXPECT_FLOAT_EQ(grid->startX, -2.6f);
  EXPECT_FLOAT_EQ(grid->startY, -3.24f);
  const float xs[] = {-2.08f, -1.04f, 0.0f, 1.04f, 2.08f};
  const float ys[] = {-2.7f, -1.62f, -0.54f, 0.54f, 1.62f, 2.7f};
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 5; ++x) {
      SCOPED_TRACE(Cell(x, y).ToString());
      Vector3 p;
      ASSERT_TRUE(grid->FindPosition(Cell(x, y), p));
      EXPECT_NEAR(p.x, xs[x], 1e-5f);
      EXPECT_NEAR(p.y, ys[y], 1e-5f);
      EXPECT_EQ(p.z, 0.0f);
      EXPECT_EQ(grid->GetPositionAt(Cell(x, y)), p);
      EXPECT_EQ(grid->points[y][x], p);
      // Each centre maps back to its own cell.
      EXPECT_EQ(CellAt(p.x, p.y), Cell(x, y));
    }
  }
}

TEST_F(Grid, BordersRoundHalfToEven) {
  // The index is the distance from the board's start in cells, less one half, rounded. For x =
  // -0.52 that is 2.08 / 1.04 - 0.5 = 1.5. Since halves go to the even number, cells with an even
  // index own both of their borders and cells with an odd index own neither.
  struct Case {
    float x, y;
    Cell expected;
  } cases[] = {
      {0.0f, 0.0f, Cell(2, 2)},     // the middle line belongs to the player's row 2
      {-0.52f, 0.0f, Cell(2, 2)},   // 1.5 rounds up to 2
      {0.52f, 0.0f, Cell(2, 2)},    // 2.5 rounds down to 2
      {1.56f, 0.0f, Cell(4, 2)},    // 3.5 rounds up to 4
      {-1.56f, 0.0f, Cell(0, 2)},   // 0.5 rounds down to 0
      {0.0f, 1.08f, Cell(2, 4)},    // 3.5 rounds up to 4
      {0.0f, -1.08f, Cell(2, 2)},   // 1.5 rounds up to 2
      {0.53f, 0.01f, Cell(3, 3)},
      {-3.0f, 0.0f, Cell(-1, 2)},   // off the board to the left
      {3.2f, 4.0f, Cell(5, 6)},     // off the board to the upper right
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    EXPECT_EQ(CellAt(c.x, c.y), c.expected);
  }
}

TEST_F(Grid, SnappingClampsToTheBoardAndReturnsTheCentre) {
  struct Case {
    Vector3 position;
    Cell expected;
  } cases[] = {
      {{-9.0f, -9.0f}, Cell(0, 0)},
      {{9.0f, 9.0f}, Cell(4, 5)},
      {{-3.0f, 0.6f}, Cell(0, 3)},
      {{0.1f, -0.1f}, Cell(2, 2)},
      {{1e30f, -1e30f}, Cell(4, 0)},
  };
  // Both overloads of Snapping have to agree. The 1e30 case shows that even a position whose index
  // does not fit an integer ends at the proper corner.
  for (const auto& c : cases) {
    Cell cell;
    Vector3 centre = grid->Snapping(c.position, cell);
    EXPECT_EQ(cell, c.expected) << cell.ToString();
    EXPECT_EQ(centre, grid->GetPositionAt(c.expected));
    EXPECT_EQ(grid->Snapping(c.position), centre);
  }
  Cell clamped;
  // The bounds are the lowest and highest column, then the lowest and highest row, all inclusive.
  // Unclamped this position gives (-1, 4); held to rows 0 to 2 it becomes (0, 2).
  grid->PositionToCell(Vector3(-3.0f, 2.0f, 0), clamped, 0, 4, 0, 2);
  EXPECT_EQ(clamped, Cell(0, 2));
}

TEST_F(Grid, InsideCountsTheEdgesAndValidChecksIndicesOnly) {
  EXPECT_TRUE(grid->InsideMatrix(Vector3(-2.6f, 0, 0)));
  // The z coordinate plays no part in the check.
  EXPECT_TRUE(grid->InsideMatrix(Vector3(2.6f, 3.24f, 5)));
  EXPECT_FALSE(grid->InsideMatrix(Vector3(2.61f, 0, 0)));
  EXPECT_FALSE(grid->InsideMatrix(Vector3(0, -3.25f, 0)));
  EXPECT_TRUE(grid->Valid(Cell()));  // the default cell names (0, 0)
  EXPECT_TRUE(grid->Valid(4, 5));
  EXPECT_FALSE(grid->Valid(5, 0));
  EXPECT_FALSE(grid->Valid(0, -1));
  EXPECT_FALSE(grid->Valid(Cell(999, 999)));
}

TEST_F(Grid, OffBoardCellsGiveTheMissValues) {
  Ref<Piece> item = NewPiece();
  // Starts with other values to show that a miss overwrites the output and does not leave it
  // alone.
  Vector3 p(1, 1, 1);
  EXPECT_FALSE(grid->FindPosition(Cell(5, 0), p));
  EXPECT_EQ(p, Vector3(0, 0, 0));
  EXPECT_FALSE(grid->FindObject(Cell(-1, 0), item));
  EXPECT_FALSE(item.alive());
  Cell cell;
  EXPECT_FALSE(grid->FindCell(NewPiece(), cell));
  // A miss is told by the return value or by this far-off cell, which Valid refuses; IsValid is no
  // test for it, as it is true here.
  EXPECT_EQ(cell, Cell(999, 999));
  EXPECT_TRUE(cell.IsValid());
  EXPECT_FALSE(grid->InsertToCell(NewPiece(), Cell(0, 6)));
  EXPECT_FALSE(grid->RemoveInCell(nullptr, Cell(0, 6)));
  EXPECT_FALSE(grid->InsertToCell(nullptr, Cell(0, 0)));
  // A refused insert leaves no entry behind.
  EXPECT_TRUE(grid->obstacles.empty());
}

TEST_F(Grid, InsertWithoutRemoveLeavesTheOldSlotNamingTheItem) {
  Piece* a = NewPiece();
  ASSERT_TRUE(grid->InsertToCell(a, Cell(0, 0)));
  // The second insert overwrites a's single entry but does not look for the slot it leaves.
  ASSERT_TRUE(grid->InsertToCell(a, Cell(1, 0)));
  Cell cell;
  EXPECT_TRUE(grid->FindCell(a, cell));
  EXPECT_EQ(cell, Cell(1, 0));
  Ref<Piece> found;
  EXPECT_TRUE(grid->FindObject(Cell(0, 0), found));
  EXPECT_EQ(found.get(), a);
  EXPECT_TRUE(grid->FindObject(Cell(1, 0), found));
  EXPECT_EQ(found.get(), a);
  // The proper move: remove at the old cell, insert at the new one.
  EXPECT_TRUE(grid->RemoveInCell(a, Cell(0, 0)));
  EXPECT_FALSE(grid->FindObject(Cell(0, 0), found));
  // Removing at (0, 0) drops a's entry although it named (1, 0). A removal made after the insert
  // would therefore lose the item's new cell.
  EXPECT_FALSE(grid->FindCell(a, cell));
  EXPECT_EQ(cell, Cell(999, 999));
}

TEST_F(Grid, RemoveEmptiesTheSlotWhateverItHoldsAndKeepsTheOccupantsEntry) {
  Piece* a = NewPiece();
  Piece* b = NewPiece();
  grid->InsertToCell(a, Cell(0, 0));
  grid->InsertToCell(b, Cell(2, 1));
  // The item and the cell are handled apart: the slot at (2, 1) is emptied although b holds it,
  // and the entry erased is a's.
  EXPECT_TRUE(grid->RemoveInCell(a, Cell(2, 1)));
  Ref<Piece> found;
  EXPECT_FALSE(grid->FindObject(Cell(2, 1), found));
  Cell cell;
  EXPECT_TRUE(grid->FindCell(b, cell));
  EXPECT_EQ(cell, Cell(2, 1));
  EXPECT_FALSE(grid->FindCell(a, cell));
  // a's own slot still names it.
  EXPECT_TRUE(grid->FindObject(Cell(0, 0), found));
  EXPECT_EQ(found.get(), a);
  // Inserting over an occupied slot replaces the occupant in the slot only.
  grid->InsertToCell(a, Cell(3, 3));
  grid->InsertToCell(b, Cell(3, 3));
  EXPECT_TRUE(grid->FindObject(Cell(3, 3), found));
  EXPECT_EQ(found.get(), b);
  // Two entries now name (3, 3) while the slot names only b, so a caller that needs one item per
  // cell has to check the slot before inserting.
  EXPECT_TRUE(grid->FindCell(a, cell));
  EXPECT_EQ(cell, Cell(3, 3));
}

TEST_F(Grid, ASlotKeepsNamingADestroyedItemUntilRemoved) {
  Piece* a = NewPiece();
  grid->InsertToCell(a, Cell(4, 5));
  Ref<Piece> handle = a;
  GameObject::Destroy(&a->gameObject());
  // Destruction takes effect with the step, which is why the handle is checked only after it.
  engine::HeadlessBackend::Step();
  ASSERT_FALSE(handle.alive());
  Ref<Piece> found;
  // True means that the slot names something, not that the item still lives; the caller has to ask
  // the handle.
  EXPECT_TRUE(grid->FindObject(Cell(4, 5), found));
  EXPECT_FALSE(found.alive());
  Cell cell;
  // The entry is found by the handle, which still identifies the item after its death.
  EXPECT_TRUE(grid->FindCell(handle, cell));
  EXPECT_EQ(cell, Cell(4, 5));
  // A dead item cannot be inserted, but its entry can still be removed.
  EXPECT_FALSE(grid->InsertToCell(handle, Cell(0, 0)));
  EXPECT_TRUE(grid->RemoveInCell(handle, Cell(4, 5)));
  EXPECT_FALSE(grid->FindObject(Cell(4, 5), found));
  EXPECT_TRUE(grid->obstacles.empty());
  // A fresh item is never mistaken for the dead one.
  EXPECT_FALSE(grid->FindCell(NewPiece(), cell));
}

}  // namespace
