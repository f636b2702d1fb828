#pragma once
// The checks a save record read back from storage must pass, and the
// nearest sane record when it does not: a damaged or crafted
// "new_game_data" must not hand the game absurd numbers.
//
// - level from 1 to GameData::MAX_LEVEL;
// - coins finite and not negative;
// - gems, the secret-box count and summon counts from 0 to their bounds
//   (GameData::MAX_GEM, MAX_SECRET_BOXES, MAX_SUMMON_COUNT);
//   advert-paid daily rewards from 0 to the four of a day;
// - the board: only the player's 15 cells (columns 0 to 4, rows 0 to 2),
//   each at most once (the first entry keeps it), with fighter ids;
// - the gallery and the summon list: fighter ids, each once; the
//   backgrounds: each id once;
// - the summon logs: fighter ids of the log's own type, counts of 1 or more
//   (an entry of 0 or less counts nothing and goes), one entry per id (later
//   entries of an id add to the first).
// The bounds lie far beyond what any player can earn, and keep every later
// step (a level won, gems added, the price weight) within range.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/GameData.h"

namespace KIT::Template::Scripts {

// Brings `data` within the checks above; one line per repair made, naming
// the field, what it held and what it holds now. Empty when nothing was
// wrong.
std::vector<std::string> RepairSaveRecord(GameData& data);

}  // namespace KIT::Template::Scripts
