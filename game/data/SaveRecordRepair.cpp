/*
 * Brings a loaded save record back into range and reports every change as a line of text.
 * RepairSaveRecord runs one check per field, and all of them write to a single Repairs collector,
 * whose lines it returns in the order of the checks. An empty result tells the caller that the
 * record was left as it was. The two time stamps and the yes/no fields are not checked.
 */
#include "game/data/SaveRecordRepair.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "engine/core/Saturate.h"
#include "game/battle/Const.h"

namespace KIT::Template::Scripts {
namespace {

using Game::Battle::Const;

template <class T>
std::string Text(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

class Repairs {
 public:
  template <class T>
  void Clamp(const char* field, T& value, T low, T high) {
    // After a raise to low the second test cannot hold, as long as low <= high, so a call adds one
    // line at the most: a level of 0 gives "level 0 -> 1".
    if (value < low) Replace(field, value, low);
    if (value > high) Replace(field, value, high);
  }
  template <class T>
  void Replace(const char* field, T& value, T repaired) {
    // The line has to be built before the assignment, while the old value is still there.
    lines_.push_back(std::string(field) + " " + Text(value) + " -> " + Text(repaired));
    value = repaired;
  }
  void Dropped(const char* field, size_t count, const char* why) {
    if (count > 0) lines_.push_back(std::string(field) + ": " + std::to_string(count) + " entries dropped (" + why + ")");
  }
  std::vector<std::string> Lines() && { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

void RepairBoard(std::vector<GameData::LevelCellData>& board, Repairs& repairs) {
  std::set<std::pair<int32_t, int32_t>> taken;
  const size_t before = board.size();
  std::erase_if(board, [&](const GameData::LevelCellData& cell) {
    const bool onTheBoard = cell.x >= 0 && cell.x <= 4 && cell.y >= 0 && cell.y <= 2;
    // The insert comes last, so an entry rejected for its place or id does not occupy the cell. If
    // two valid fighters share (2, 0), the first in the list stays.
    return !onTheBoard || !Const::IsCharacterIdValidate(cell.id) || !taken.insert({cell.x, cell.y}).second;
  });
  repairs.Dropped("characters", before - board.size(), "off the player's cells, no fighter id, or a cell taken");
}

void RepairIds(const char* field, std::vector<int32_t>& ids, bool fighters, Repairs& repairs) {
  std::set<int32_t> seen;
  const size_t before = ids.size();
  // Background ids are checked for duplicates only, since the fighter id test does not apply to
  // them.
  std::erase_if(ids, [&](int32_t id) { return (fighters && !Const::IsCharacterIdValidate(id)) || !seen.insert(id).second; });
  repairs.Dropped(field, before - ids.size(), fighters ? "no fighter id, or listed twice" : "listed twice");
}

void RepairLog(const char* field, std::vector<LogSummonCharacterGem>& log, int32_t firstId, Repairs& repairs) {
  std::vector<LogSummonCharacterGem> kept;
  size_t dropped = 0;
  for (const LogSummonCharacterGem& entry : log) {
    // Each log covers eleven ids: 0 to 10 for the ranged one, 100 to 110 for the melee one.
    if (entry.id < firstId || entry.id > firstId + 10 || entry.count <= 0) {
      ++dropped;
      continue;
    }
    auto same = std::find_if(kept.begin(), kept.end(), [&](const auto& k) { return k.id == entry.id; });
    if (same == kept.end()) {
      kept.push_back(entry);
    } else {
      // A repeated id is merged, not lost: counts of 3 and 4 become one entry of 7, with one entry
      // reported as dropped.
      same->count = engine::AddSaturated(same->count, entry.count);
      ++dropped;
    }
  }
  repairs.Dropped(field, dropped, "no fighter id of its type, a count of 0 or less, or an id listed twice");
  // Clamping waits until the merge is done, because a sum can pass the limit when its parts do
  // not: 600,000 twice ends at 1,000,000.
  for (LogSummonCharacterGem& entry : kept) {
    const std::string name = std::string(field) + " count of " + std::to_string(entry.id);
    repairs.Clamp(name.c_str(), entry.count, 1, GameData::MAX_SUMMON_COUNT);
  }
  log = std::move(kept);
}

}  // namespace

std::vector<std::string> RepairSaveRecord(GameData& data) {
  Repairs repairs;
  repairs.Clamp("level", data.level, 1, GameData::MAX_LEVEL);
  // Clamp would let NaN through, since both of its comparisons are false for it, so the finite
  // test catches it here.
  if (!std::isfinite(data.coin) || data.coin < 0) repairs.Replace("coin", data.coin, 0.0);
  repairs.Clamp("gem", data.gem, 0, GameData::MAX_GEM);
  RepairBoard(data.characters, repairs);
  RepairIds("galleryCharacter", data.galleryCharacter, true, repairs);
  RepairIds("summonCharacter", data.summonCharacter, true, repairs);
  RepairIds("galleryBG", data.galleryBG, false, repairs);
  repairs.Clamp("countUseGacha", data.countUseGacha, 0, GameData::MAX_SECRET_BOXES);
  RepairLog("logsSummonRange", data.logsSummonRange, 0, repairs);
  RepairLog("logsSummonMelee", data.logsSummonMelee, 100, repairs);
  // The upper bound is the size, not the last index, because the field counts claims and equals
  // the size once all are taken.
  repairs.Clamp("dailyRewardAdsClaimedIndex", data.dailyRewardAdsClaimedIndex, 0,
                static_cast<int32_t>(Const::DAILY_ADS_GEM.size()));
  return std::move(repairs).Lines();
}

}  // namespace KIT::Template::Scripts
