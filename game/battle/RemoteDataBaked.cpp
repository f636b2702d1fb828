/*
 * Turns the remote level text into enemy layouts and answers lookups by level number. The text is
 * split into records, each record into fields, and each field is parsed strictly, so a faulty
 * record is dropped as a whole while its neighbours are kept. The results and the optional text
 * source live in one state object held by the current runtime. UpdateRemoteConfigData must have
 * stored a level before FindLevel can return it.
 */
#include "game/battle/RemoteDataBaked.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/battle/Const.h"

namespace Game::Battle {
namespace {

using Config::LevelConfig;

constexpr int kFields = 16;
// Listed from the top row down, the order in which a record gives its cells.
constexpr int kEnemyRows[] = {5, 4, 3};

struct RemoteLevels {
  std::unordered_map<int, LevelConfig::LevelData> levelCached;
  RemoteDataBaked::RemoteStringSource source;
};

RemoteLevels& State() { return engine::Runtime::Current().Global<RemoteLevels>(); }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
  size_t first = 0, last = s.size();
  while (first < last && IsSpace(s[first])) ++first;
  while (last > first && IsSpace(s[last - 1])) --last;
  return s.substr(first, last - first);
}

// Keeps empty parts and returns at least one part, even for empty input: "1,,2" gives three parts.
// A stray comma therefore changes the field count and gets the record rejected.
std::vector<std::string> Split(const std::string& s, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = s.find(separator, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// A decimal 32-bit integer with an optional leading sign and surrounding
// white space.
std::optional<int> ParseInt(const std::string& field) {
  const std::string text = Trim(field);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Rejects an empty field as well as a lone sign.
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Checking after each digit keeps long input from overflowing the 64-bit value. The limit is
    // one above the largest int so that 2147483648 can still become -2147483648; without the minus
    // sign the range check below rejects it.
    if (value > int64_t{std::numeric_limits<int>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

// The layout of one record, or the reason it is skipped.
std::optional<LevelConfig::LevelData> ParseRecord(const std::string& record, std::string& problem) {
  const std::vector<std::string> fields = Split(record, ',');
  if (fields.size() != kFields) {
    problem = std::to_string(fields.size()) + " fields instead of " + std::to_string(kFields);
    return std::nullopt;
  }
  int values[kFields];
  for (int i = 0; i < kFields; ++i) {
    auto value = ParseInt(fields[i]);
    if (!value) {
      problem = "field " + std::to_string(i + 1) + " is not a 32-bit integer";
      return std::nullopt;
    }
    values[i] = *value;
  }
  std::vector<LevelConfig::LevelCellData> cells;
  bool anyFighter = false;
  for (int i = 0; i < 15; ++i) {
    const int id = values[i + 1];
    // One valid id is enough to keep the record; the other ids are stored as they are, including
    // negative ones.
    anyFighter = anyFighter || Const::IsCharacterIdValidate(id);
    // For i = 7 the id is values[8] and the cell is column 2 (7 % 5) of row 4 (kEnemyRows[1]).
    cells.emplace_back(i % 5, kEnemyRows[i / 5], id);
  }
  if (!anyFighter) {
    problem = "no valid fighter id";
    return std::nullopt;
  }
  return LevelConfig::LevelData(values[0], std::move(cells));
}

}  // namespace

void RemoteDataBaked::UpdateRemoteConfigData() {
  RemoteLevels& state = State();
  // Only stored levels stop another parse. If the text was empty or every record was skipped, the
  // next call reads it again.
  if (!state.levelCached.empty()) return;
  // Once a source is set, the preference store is not consulted, even when the source returns an
  // empty text.
  const std::string text = state.source ? state.source(LEVEL_DATA_KEY) : engine::Preferences::GetString(LEVEL_DATA_KEY, "");
  if (text.empty()) return;

  // A trailing "_" yields an empty last record, which has one field and is skipped with a warning.
  const std::vector<std::string> records = Split(Trim(text), '_');
  for (size_t i = 0; i < records.size(); ++i) {
    std::string problem;
    auto level = ParseRecord(records[i], problem);
    if (!level) {
      engine::Log::Warning("level_data: record " + std::to_string(i + 1) + " skipped: " + problem);
      continue;
    }
    const int number = level->level;
    state.levelCached.insert_or_assign(number, std::move(*level));
  }
  engine::Log::Error("total level " + std::to_string(state.levelCached.size()));
}

// Copies the layout out; when the level is unknown, data is left untouched.
bool RemoteDataBaked::FindLevel(int level, Config::LevelConfig::LevelData& data) {
  const auto& cached = State().levelCached;
  auto it = cached.find(level);
  if (it == cached.end()) return false;
  data = it->second;
  return true;
}

// A source set after levels have been stored has no effect on them, because parsing does not run
// again.
void RemoteDataBaked::SetRemoteStringSource(RemoteStringSource source) { State().source = std::move(source); }

}  // namespace Game::Battle
