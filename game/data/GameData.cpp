/*
 * Holds the run's progress in memory and moves it to and from the preferences as one JSON text.
 * Load reads and repairs the stored record before it becomes the shared instance, the other
 * methods change that instance, and Save stamps and writes it, after a day check for the run's own
 * record. The tutorial flags sit in the same state but outside the record, so they can be read and
 * cleared before Load. Id lists take each id once, the same rule the repair applies on load.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "framework/core/KitBoolean.h"
#include "framework/core/KitTime.h"
#include "game/battle/Const.h"
#include "game/data/SaveRecordRepair.h"

namespace KIT::Template::Scripts {
namespace {

using Game::Battle::Const;

// The instance stays null until Load. Each flag carries its preference key and its default: the
// tutorial steps start as true (still to be done), the drag marker as false.
struct GameDataState {
  std::unique_ptr<GameData> instance;
  KitBoolean tutorialStartFighting{"tut_start_fighting", true};
  KitBoolean tutorialBuyMoveCharacter{"tut_buy_move_character", true};
  KitBoolean tutorialMoveCharacter{"tut_move_character", true};
  KitBoolean tutorialBuyMergeCharacter{"tut_buy_merge_character", true};
  KitBoolean tutorialMergeCharacter{"tut_merge_character", true};
  KitBoolean tutorialFightingMergeCharacter{"tut_merge_fighting", true};
  KitBoolean tutorialBuy2Character{"tut_buy_2_character", true};
  KitBoolean anyTimeDragCharacter{"any_time_drag_character", false};
};

GameDataState& State() { return engine::Runtime::Current().Global<GameDataState>(); }

// A tutorial step, once done, stays done.
void ClearOnly(KitBoolean& flag, bool value) {
  if (!value) flag.Set(false);
}

// A balance stays a finite number: an infinite one would be stored as null,
// and the record would no longer read back.
double Finite(double value) {
  // Two balances near the largest double add up to infinity, which the clamp brings back to the
  // largest double.
  constexpr double kMost = std::numeric_limits<double>::max();
  return std::clamp(value, -kMost, kMost);
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// New ids go to the end, so a list keeps the order in which its ids were first added.
void AddOnce(std::vector<int32_t>& ids, int32_t id) {
  if (!Contains(ids, id)) ids.push_back(id);
}

void CountSummon(std::vector<LogSummonCharacterGem>& logs, int32_t id) {
  // With the log [{3, 2}], id 3 makes it [{3, 3}], and id 5 then appends {5, 1}. One entry per id
  // is what the repair on load expects too.
  auto entry = std::find_if(logs.begin(), logs.end(), [id](const LogSummonCharacterGem& e) { return e.id == id; });
  if (entry != logs.end()) {
    ++entry->count;
  } else {
    logs.push_back(LogSummonCharacterGem{id, 1});
  }
}

}  // namespace

// ---- storage ----

GameData* GameData::Instance() { return State().instance.get(); }

namespace {
// The stored text as it was, kept at once for whoever looks into it later.
void KeepUnreadable(const std::string& text) {
  engine::Preferences::SetString(GameData::UNREADABLE_KEY, text);
  engine::Preferences::Save();
}

// A second load refills the record in place, so pointers to it stay good.
void Replace(GameDataState& state, GameData&& record) {
  // Pointers to the record survive a second load, but references to elements of its vectors do
  // not, since the move replaces their contents.
  if (state.instance)
    *state.instance = std::move(record);
  else
    state.instance = std::make_unique<GameData>(std::move(record));
}
}  // namespace

void GameData::Load() {
  GameDataState& state = State();
  if (!engine::Preferences::HasKey(KEY)) {
    Replace(state, GameData());
    return;
  }
  const std::string text = engine::Preferences::GetString(KEY);
  std::string error;
  std::optional<GameData> record = engine::Json::FromJson<GameData>(text, &error);
  if (!record) {
    // The copy has to be made here, because the next Save overwrites the text under KEY.
    KeepUnreadable(text);
    engine::Log::Error(std::string("The stored \"") + KEY + "\" could not be read (" + error + "); it is kept under \"" +
                       UNREADABLE_KEY + "\" and the game starts from a new record");
    Replace(state, CreateGameData());
    return;
  }
  // The repair runs on the local record, so the shared instance never holds the values out of
  // range.
  const std::vector<std::string> repairs = RepairSaveRecord(*record);
  if (!repairs.empty()) {
    // This keeps the text as read, not the repaired record. Load itself leaves KEY alone, so the
    // repaired values reach storage with the next Save.
    KeepUnreadable(text);
    std::string list;
    for (const std::string& line : repairs) list += (list.empty() ? "" : "; ") + line;
    engine::Log::Error(std::string("The stored \"") + KEY + "\" held values out of range and was repaired (" + list +
                       "); the text as stored is kept under \"" + UNREADABLE_KEY + "\"");
  }
  Replace(state, std::move(*record));
}

void GameData::Save() {
  if (GameData* data = Instance()) Save(*data);
}

// The check comes before the JSON is made, so daily fields reset by a new day are part of this
// same save. A record other than the instance is only stamped and written, and raises no new-day
// event.
void GameData::Save(GameData& data) {
  // The stamp is what the next day check compares with: the run's own
  // record first sees a new day that began since its last save or check (a
  // record never stamped has nothing to compare).
  if (&data == Instance() && data.lastPlayingUnixTime != 0) data.CheckNewDay();
  data.lastPlayingUnixTime = KitTime::NowUnixTime();
  engine::Preferences::SetString(KEY, engine::Json::ToJson(data));
  engine::Preferences::Save();
}

GameData GameData::CreateGameData() {
  GameData data;
  // Both fighters placed on the board below, 100 and 1, are listed here as well, so the first
  // board holds unlocked fighters only.
  data.galleryCharacter = {0, 1, 100};
  data.characters = {LevelCellData(2, 0, 100), LevelCellData(1, 0, 1)};
  data.coin = 500;
  data.galleryBG = {1};
  return data;
}

// ---- flags ----

bool GameData::EnableTutorialStartFighting() { return State().tutorialStartFighting.Get(); }
void GameData::SetEnableTutorialStartFighting(bool value) { ClearOnly(State().tutorialStartFighting, value); }
bool GameData::EnableTutorialBuyMoveCharacter() { return State().tutorialBuyMoveCharacter.Get(); }
void GameData::SetEnableTutorialBuyMoveCharacter(bool value) { ClearOnly(State().tutorialBuyMoveCharacter, value); }
bool GameData::EnableTutorialMoveCharacter() { return State().tutorialMoveCharacter.Get(); }
void GameData::SetEnableTutorialMoveCharacter(bool value) { ClearOnly(State().tutorialMoveCharacter, value); }
bool GameData::EnableTutorialBuyMergeCharacter() { return State().tutorialBuyMergeCharacter.Get(); }
void GameData::SetEnableTutorialBuyMergeCharacter(bool value) { ClearOnly(State().tutorialBuyMergeCharacter, value); }
bool GameData::EnableTutorialMergeCharacter() { return State().tutorialMergeCharacter.Get(); }
void GameData::SetEnableTutorialMergeCharacter(bool value) { ClearOnly(State().tutorialMergeCharacter, value); }
bool GameData::EnableTutorialFightingMergeCharacter() { return State().tutorialFightingMergeCharacter.Get(); }
void GameData::SetEnableTutorialFightingMergeCharacter(bool value) {
  ClearOnly(State().tutorialFightingMergeCharacter, value);
}
bool GameData::EnableTutorialBuy2Character() { return State().tutorialBuy2Character.Get(); }
void GameData::SetEnableTutorialBuy2Character(bool value) { ClearOnly(State().tutorialBuy2Character, value); }

bool GameData::AnyTimeDragCharacter() { return State().anyTimeDragCharacter.Get(); }
void GameData::SetAnyTimeDragCharacter(bool value) {
  // The marker moves the other way from the tutorial flags: it starts false and can only become
  // true.
  if (value) State().anyTimeDragCharacter.Set(true);
}

// ---- coins and gems ----

void GameData::AddCoin(double value) { coin = Finite(coin + std::max(0.0, value)); }

void GameData::ConsumeCoin(double value) {
  // A negative value takes nothing, and there is no floor at 0: 100 coins less 150 leave -50. The
  // balance changes before the event is raised, so a listener that reads Coin() gets the new
  // amount.
  coin = Finite(coin - std::max(0.0, value));
  Const::CoinChangeDispatch(value);
}

// Unlike ConsumeCoin this raises no event, so a display that follows the coin event does not hear
// of the change.
void GameData::SetCoin(double value) { coin = Finite(std::max(0.0, value)); }

void GameData::AddGem(int32_t value) {
  // The sum is taken in 64 bits because MAX_GEM plus a large int32 value would overflow 32 bits.
  // With 999,999,990 gems, adding 20 stops at 1,000,000,000.
  if (value > 0 && gem < MAX_GEM) gem = static_cast<int32_t>(std::min<int64_t>(int64_t{gem} + value, MAX_GEM));
}

// A negative value counts as 0, so consuming can never add gems.
void GameData::ConsumeGem(int32_t value) { gem = engine::SubtractSaturated(gem, std::max(0, value)); }

// ---- level, board, gallery, backgrounds ----

void GameData::UpdateCharacterCellData(std::vector<LevelCellData> allCellData) { characters = std::move(allCellData); }

bool GameData::IsUnlockCharacter(int32_t character) const { return Contains(galleryCharacter, character); }
bool GameData::IsNewMelee(int32_t meleeId) const { return Contains(galleryCharacter, meleeId); }
bool GameData::IsNewRange(int32_t rangeId) const { return Contains(galleryCharacter, rangeId); }
void GameData::AddGalleryCharacter(int32_t id) { AddOnce(galleryCharacter, id); }
bool GameData::IsCharacterInsideSummonList(int32_t character) const { return Contains(summonCharacter, character); }
void GameData::AddCharacterToSummonList(int32_t id) { AddOnce(summonCharacter, id); }
bool GameData::IsExistBg(int32_t id) const { return Contains(galleryBG, id); }
void GameData::AddBG(int32_t id) { AddOnce(galleryBG, id); }

// ---- gem summons ----

void GameData::SummonCharacterMelee(int32_t id) { CountSummon(logsSummonMelee, id); }
void GameData::SummonCharacterRange(int32_t id) { CountSummon(logsSummonRange, id); }

// Asking and marking are one step, so a caller that only wants to look uses up the first time. The
// mark reaches storage with the next Save.
bool GameData::TriggerFirstSummonCharacter() {
  if (hasFirstSummonCharacter) return false;
  hasFirstSummonCharacter = true;
  return true;
}

// ---- daily reward ----

void GameData::ClaimFreeDailyReward() { lastTimeClaimedFreeDailyReward = KitTime::NowUnixTime(); }

// Clears the same two daily fields as CheckNewDay, but leaves the day stamp alone and raises no
// event.
void GameData::ResetDailyRewardInNewDay() {
  dailyRewardAdsClaimedIndex = 0;
  lastTimeClaimedFreeDailyReward = 0;
}

void GameData::CheckNewDay() {
  if (!KitTime::IsNewDay(lastPlayingUnixTime)) return;
  // The stamp and the resets come before the event. A listener that calls Save or CheckNewDay then
  // finds the day already handled, instead of raising the event again, and reads daily fields that
  // are already cleared.
  lastPlayingUnixTime = KitTime::NowUnixTime();
  lastTimeClaimedFreeDailyReward = 0;
  dailyRewardAdsClaimedIndex = 0;
  Const::InvokeNewDay();
  engine::Log::Error("On new day");
}

}  // namespace KIT::Template::Scripts
