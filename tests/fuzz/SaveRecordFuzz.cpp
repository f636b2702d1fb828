// The save record "new_game_data" as stored text: whatever it holds, the
// loaded record is one the game can play with, it saves and reads back as
// itself, and a text that is not taken as it is stays kept.
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/battle/Const.h"
#include "game/data/GameData.h"
#include "game/data/SaveRecordRepair.h"

using namespace KIT::Template::Scripts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEnabled(false);
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
  const std::string text(fuzz::Text(data, size));
  engine::Preferences::SetString(GameData::KEY, text);
  GameData::Load();

  GameData& record = *GameData::Instance();
  FUZZ_EXPECT(record.level >= 1 && record.level <= GameData::MAX_LEVEL);
  FUZZ_EXPECT(std::isfinite(record.coin) && record.coin >= 0);
  FUZZ_EXPECT(record.gem >= 0 && record.gem <= GameData::MAX_GEM);
  FUZZ_EXPECT(record.characters.size() <= 15);
  std::set<std::pair<int, int>> cells;
  for (const auto& cell : record.characters) {
    FUZZ_EXPECT(cell.x >= 0 && cell.x <= 4 && cell.y >= 0 && cell.y <= 2);
    FUZZ_EXPECT(Game::Battle::Const::IsCharacterIdValidate(cell.id));
    FUZZ_EXPECT(cells.insert({cell.x, cell.y}).second);
  }
  for (const auto* log : {&record.logsSummonMelee, &record.logsSummonRange}) {
    for (const auto& entry : *log) FUZZ_EXPECT(entry.count >= 1 && entry.count <= GameData::MAX_SUMMON_COUNT);
  }
  // A text taken as it is leaves nothing aside; any other is kept.
  std::optional<GameData> asStored = engine::Json::FromJson<GameData>(text);
  const bool takenAsItIs = asStored && RepairSaveRecord(*asStored).empty();
  FUZZ_EXPECT(takenAsItIs ? !engine::Preferences::HasKey(GameData::UNREADABLE_KEY)
                          : engine::Preferences::GetString(GameData::UNREADABLE_KEY) == text);

  // Play goes on from it: rewards and spending stay in range, and the
  // record reads back as it was saved.
  record.AddGem(2147483647);
  record.AddCoin(1e308);
  record.AddCoin(1e308);
  record.ConsumeGem(5);
  GameData::Save();
  const std::string saved = engine::Preferences::GetString(GameData::KEY);
  GameData::Load();
  FUZZ_EXPECT(engine::Json::ToJson(*GameData::Instance()) == saved);
  return 0;
}
