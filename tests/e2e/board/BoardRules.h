#pragma once
// The rules a board must keep whatever the touches did, shared by the soaks:
// every fighter in the set of its side, on a cell of its side, alone in its
// cell, and named by the grid at that cell (and that cell only); no cell
// naming a fighter that is not in play there; no drag outliving its
// release. During a preparation the fighters also stand on their cells.
#include <string>
#include <vector>

#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"

namespace board_e2e {

// The first broken rule, or empty.
std::string BrokenBoard(const Game::Battle::NewGameManager& manager, bool preparing);

// The player's side as the HUD copies it into the save record: each player
// fighter at the cell its position snaps to.
std::vector<KIT::Template::Scripts::GameData::LevelCellData> BoardCopy(const Game::Battle::NewGameManager& manager);

}  // namespace board_e2e
