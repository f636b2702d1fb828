/*
 * Builds the same snapshot of progress from stored text, from the record in memory or from the
 * running battle, and converts it to one line of text and back. The two record routes share one
 * helper, while the battle route takes only the numbers from it and reads the board off the field.
 * Boards end up sorted whichever way they were gathered, so comparing two snapshots ignores the
 * order of their cells.
 */
#include "SavedState.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"

namespace robot {

using KIT::Template::Scripts::GameData;

namespace {

// Level, coins and gems of `record`, and its board when `withBoard`.
SavedState FromRecord(const GameData& record, bool withBoard) {
  SavedState state;
  state.stored = true;
  state.level = record.level;
  state.coin = record.coin;
  state.gem = record.gem;
  if (withBoard) {
    for (const auto& cell : record.characters) state.board.emplace_back(cell.x, cell.y, cell.id);
    std::sort(state.board.begin(), state.board.end());
  }
  return state;
}

}  // namespace

SavedState SavedState::FromRecordText(const std::string& json) {
  SavedState state;
  if (json.empty()) return state;
  std::optional<GameData> record = engine::Json::FromJson<GameData>(json);
  return record ? FromRecord(*record, true) : state;
}

SavedState SavedState::OfStore() { return FromRecordText(engine::Preferences::GetString(GameData::KEY)); }

SavedState SavedState::OfRecord() {
  const GameData* record = GameData::Instance();
  return record ? FromRecord(*record, true) : SavedState{};
}

SavedState SavedState::OfGame() {
  const GameData* record = GameData::Instance();
  if (!record) return {};
  // The record's own cells are left out, since the fighters on the field supply the board; taking
  // both would list fighters twice. Without a battle manager the board stays empty.
  SavedState state = FromRecord(*record, false);
  using Game::Battle::NewGameManager;
  if (const NewGameManager* manager = engine::GameObject::FindObjectOfType<NewGameManager>()) {
    manager->Foreach(Game::Battle::Team::Player, [&](Game::Battle::NewCharacter* fighter) {
      Game::Battle::Cell cell;
      manager->matrix->Snapping(fighter->Position(), cell);
      state.board.emplace_back(cell.x, cell.y, fighter->Id);
    });
  }
  std::sort(state.board.begin(), state.board.end());
  return state;
}

std::string SavedState::ToLine() const {
  if (!stored) return "none";
  char head[96];
  // Seventeen significant digits let a double read back as exactly the same value, so a snapshot
  // still equals itself after ToLine and FromLine.
  std::snprintf(head, sizeof head, "level %d coin %.17g gem %d board", level, coin, gem);
  std::string line = head;
  for (const auto& [x, y, id] : board) {
    line += ' ';
    line += std::to_string(x);
    line += ',';
    line += std::to_string(y);
    line += ',';
    line += std::to_string(id);
  }
  return line;
}

// Malformed text gives nullopt, whereas "none" gives a valid snapshot with stored false. For
// example, "level 3 coin 50 gem 2 board 0,1,4" gives one cell, x 0, y 1, id 4; nothing after
// "board" is an empty board.
std::optional<SavedState> SavedState::FromLine(const std::string& line) {
  SavedState state;
  if (line == "none") return state;
  std::istringstream in(line);
  std::string word;
  if (!(in >> word >> state.level) || word != "level") return std::nullopt;
  if (!(in >> word >> state.coin) || word != "coin") return std::nullopt;
  if (!(in >> word >> state.gem) || word != "gem") return std::nullopt;
  if (!(in >> word) || word != "board") return std::nullopt;
  for (std::string cell; in >> cell;) {
    int x = 0, y = 0, id = 0;
    if (std::sscanf(cell.c_str(), "%d,%d,%d", &x, &y, &id) != 3) return std::nullopt;
    state.board.emplace_back(x, y, id);
  }
  std::sort(state.board.begin(), state.board.end());
  state.stored = true;
  return state;
}

}  // namespace robot
