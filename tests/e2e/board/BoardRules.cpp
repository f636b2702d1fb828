/*
 * Checks a live board from both directions and copies out the player's side. BrokenBoard first
 * walks the fighters of both sides, and BrokenFighter compares each with the grid and marks its
 * cell in a table the two sides share. BrokenBoard then walks the grid's cells against that table,
 * which finds entries the fighters themselves cannot reveal. The second pass relies on the first
 * having succeeded, so a failure returns at once.
 */
#include "BoardRules.h"

#include <array>

#include "game/battle/Cell.h"
#include "game/battle/Const.h"
#include "game/battle/NewCharacter.h"

namespace board_e2e {
namespace {

using Game::Battle::Cell;
using Game::Battle::Const;
using Game::Battle::NewCharacter;
using Game::Battle::NewGameManager;
using Game::Battle::Team;
using InPlay = std::array<std::array<const NewCharacter*, Const::MATRIX_COL>, Const::MATRIX_ROW>;

std::string BrokenFighter(const NewGameManager& manager, NewCharacter& fighter, Team team, bool preparing,
                          InPlay& inPlayAt) {
  const auto& grid = *manager.matrix.get();
  const Cell cell = fighter.Cell;
  const std::string where = std::string(" ").append(cell.ToString()).append(" id ").append(std::to_string(fighter.Id));
  if (fighter.Team != team) return "a fighter in the other side's set" + where;
  // Has to precede the table accesses below, which index by this cell with no check of their own.
  if (!grid.Valid(cell)) return "a fighter off the board" + where;
  // One comparison judges both sides: rows from 0 up to the middle need Team::Player, the rest
  // need the other team.
  if ((cell.y < Const::MATRIX_ROW / 2) != (team == Team::Player)) return "a fighter on the other side" + where;
  if (inPlayAt[cell.y][cell.x]) return "two fighters in one cell" + where;
  inPlayAt[cell.y][cell.x] = &fighter;
  engine::Ref<NewCharacter> occupant;
  grid.FindObject(cell, occupant);
  if (occupant.get() != &fighter) return "the grid names another fighter at the cell of" + where;
  // The lookup is repeated from fighter to cell, since a right answer for the cell doesn't rule
  // out a stale record for the fighter.
  Cell recorded;
  if (!grid.FindCell(&fighter, recorded) || recorded != cell) return "the grid records another cell for" + where;
  if (preparing) {
    Cell snapped;
    grid.Snapping(fighter.Position(), snapped);
    if (snapped != cell) return "a fighter stands off its cell" + where;
  }
  return {};
}

bool IsInPlay(const NewGameManager& manager, const NewCharacter* fighter) {
  bool found = false;
  for (Team team : {Team::Enemy, Team::Player}) {
    manager.Foreach(team, [&](NewCharacter* c) { found = found || c == fighter; });
  }
  return found;
}

}  // namespace

std::string BrokenBoard(const NewGameManager& manager, bool preparing) {
  const auto& grid = *manager.matrix.get();
  InPlay inPlayAt{};
  for (Team team : {Team::Enemy, Team::Player}) {
    int count = 0;
    std::string broken;
    manager.Foreach(team, [&](NewCharacter* fighter) {
      ++count;
      // Only the first message is kept, while the count goes on for the comparison after the walk.
      if (broken.empty()) broken = BrokenFighter(manager, *fighter, team, preparing, inPlayAt);
    });
    if (!broken.empty()) return broken;
    if (count != manager.Count(team)) return "a set holds a destroyed fighter";
  }
  for (int y = 0; y < grid.Row(); ++y) {
    for (int x = 0; x < grid.Col(); ++x) {
      engine::Ref<NewCharacter> occupant;
      grid.FindObject(Cell(x, y), occupant);
      const NewCharacter* fighter = occupant.get();
      // An empty cell passes: had a fighter claimed it, the first pass would already have failed.
      if (!fighter || fighter == inPlayAt[y][x]) continue;
      // Only a fighter out of play, dying during a fight, may still be
      // named by its old cell.
      if (preparing || IsInPlay(manager, fighter)) {
        return "a cell names a fighter that is not in play there " + Cell(x, y).ToString();
      }
    }
  }
  // (The manager's own dragging flag may outlive a drop that a popup under
  // the releasing finger made; with no fighter in hand it starts nothing.)
  if (manager.currentDragDrop.alive()) return "a drag outlived its release";
  return {};
}

std::vector<KIT::Template::Scripts::GameData::LevelCellData> BoardCopy(const NewGameManager& manager) {
  std::vector<KIT::Template::Scripts::GameData::LevelCellData> copy;
  // Entries follow the order of Foreach, and each cell comes from the position, not from the
  // fighter's Cell field.
  manager.Foreach(Team::Player, [&](NewCharacter* fighter) {
    Cell cell;
    manager.matrix->Snapping(fighter->Position(), cell);
    copy.emplace_back(cell.x, cell.y, fighter->Id);
  });
  return copy;
}

}  // namespace board_e2e
