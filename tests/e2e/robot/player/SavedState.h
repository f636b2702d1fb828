#pragma once
// What a kill must never lose or mix: the level, coins, gems and board of a
// save record, with the board as a set of cells. Written as one line of
// text and read back from it, so that a process can log what it saved.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace robot {

struct SavedState {
  bool stored = false;  // false: no record at all
  int level = 0;
  double coin = 0;
  int gem = 0;
  std::vector<std::tuple<int, int, int>> board;  // x, y, id; sorted

  // From the stored text of a save record ("" or unreadable: none stored).
  static SavedState FromRecordText(const std::string& json);
  // The record stored under the save record's key right now.
  static SavedState OfStore();
  // The save record loaded in the game, as it stands in memory (none before
  // the game has loaded it).
  static SavedState OfRecord();
  // The game's own: the loaded record's level, coins and gems, and the
  // player's fighters on the board, each at the cell it stands on.
  static SavedState OfGame();
  std::string ToLine() const;
  static std::optional<SavedState> FromLine(const std::string& line);
  bool operator==(const SavedState&) const = default;
};

}  // namespace robot
