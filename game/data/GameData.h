#pragma once
// The player's progress, one record per run (Instance()), stored as one JSON
// text under "new_game_data" with its members in the order of the fields
// below.
//
// The record is written only by Save: on the first run (the first-run
// record), when the app is paused and when it quits. Every change made in
// play lives in memory until then. The tutorial flags and the first-drag
// marker are single preferences of their own, written through at once.
//
// A stored text that does not read as a record is kept under
// "new_game_data_unreadable" (flushed at once), logged, and the run starts
// from the first-run record: the player keeps a playable game, and the old
// data stays until the next load that fails replaces the copy. A record that
// reads but holds values out of range (see SaveRecordRepair) is repaired to
// the nearest sane record, each repair logged, and its text as stored is
// kept the same way.
#include <cstdint>
#include <vector>

#include "engine/storage/Json.h"
#include "game/config/LevelConfig.h"
#include "game/data/LogSummonCharacterGem.h"

namespace KIT::Template::Scripts {

class GameData {
 public:
  using LevelCellData = Game::Config::LevelConfig::LevelCellData;

  static constexpr const char* KEY = "new_game_data";
  static constexpr const char* UNREADABLE_KEY = "new_game_data_unreadable";

  // Bounds far beyond what any player earns; a stored record past them is
  // repaired on load (see SaveRecordRepair).
  static constexpr int32_t MAX_LEVEL = 1'000'000;
  static constexpr int32_t MAX_GEM = 1'000'000'000;
  static constexpr int32_t MAX_SUMMON_COUNT = 1'000'000;
  static constexpr int32_t MAX_SECRET_BOXES = 1'000'000'000;

  // ---- the stored record, in its JSON order ----
  // Local-clock stamp (KitTime) of the last save or the last new day.
  int64_t lastPlayingUnixTime = 0;
  int32_t level = 1;
  double coin = 0;
  int32_t gem = 0;
  // The player's fighters on the board: column x 0..4, row y 0..2, id.
  std::vector<LevelCellData> characters;
  bool hasFirstShowGem = false;
  // Unlocked fighter ids, in order of unlocking, no duplicates.
  std::vector<int32_t> galleryCharacter;
  // Unlocked fighter ids already seen in the gem-summon list, no duplicates.
  std::vector<int32_t> summonCharacter;
  // Owned battle background ids, no duplicates.
  std::vector<int32_t> galleryBG;
  int32_t countUseGacha = 0;
  bool hasFirstSummonCharacter = false;
  std::vector<LogSummonCharacterGem> logsSummonRange;
  std::vector<LogSummonCharacterGem> logsSummonMelee;
  // Advert-paid daily gem rewards claimed today (0 to 4).
  int32_t dailyRewardAdsClaimedIndex = 0;
  // Stamp of the last free daily gem; 0 = never, or reset by a new day.
  int64_t lastTimeClaimedFreeDailyReward = 0;

  // ---- storage ----
  // The loaded record; nullptr before Load.
  static GameData* Instance();
  // Instance = the stored record; with none stored, a record of the
  // defaults above (not the first-run record).
  static void Load();
  // Saves Instance; nothing before Load.
  static void Save();
  // Stamps `data` with KitTime::NowUnixTime, stores its JSON and flushes.
  // The run's own record first runs the new-day check, so a save made after
  // midnight never hides the new day from the next check.
  static void Save(GameData& data);
  // The same for a record made for the purpose: Save(CreateGameData()).
  static void Save(GameData&& data) { Save(data); }
  // The defaults plus gallery [0, 1, 100], board (2, 0, 100) and (1, 0, 1),
  // 500 coins and background [1].
  static GameData CreateGameData();

  // ---- tutorial flags: true while the step is to be done; setting true
  // does nothing, so a finished step never comes back ----
  static bool EnableTutorialStartFighting();
  static void SetEnableTutorialStartFighting(bool value);
  static bool EnableTutorialBuyMoveCharacter();
  static void SetEnableTutorialBuyMoveCharacter(bool value);
  static bool EnableTutorialMoveCharacter();
  static void SetEnableTutorialMoveCharacter(bool value);
  static bool EnableTutorialBuyMergeCharacter();
  static void SetEnableTutorialBuyMergeCharacter(bool value);
  static bool EnableTutorialMergeCharacter();
  static void SetEnableTutorialMergeCharacter(bool value);
  static bool EnableTutorialFightingMergeCharacter();
  static void SetEnableTutorialFightingMergeCharacter(bool value);
  static bool EnableTutorialBuy2Character();
  static void SetEnableTutorialBuy2Character(bool value);
  // The first-drag marker: false until the first drag; setting false does nothing.
  static bool AnyTimeDragCharacter();
  static void SetAnyTimeDragCharacter(bool value);

  // ---- coins and gems; none checks the balance, callers do ----
  // Coins stay finite (at most the largest double either way) and gems
  // earned stop at MAX_GEM: a record always stores and reads back as it is.
  double Coin() const { return coin; }
  // Adds max(0, value); raises nothing.
  void AddCoin(double value);
  // Takes max(0, value), then raises Const::OnCoinChanged with `value` as given.
  void ConsumeCoin(double value);
  void SetCoin(double value);
  int32_t Gem() const { return gem; }
  // Adds a positive value, up to MAX_GEM; 0 or less does nothing.
  void AddGem(int32_t value);
  void ConsumeGem(int32_t value);

  // ---- level, board, gallery, backgrounds, secret box ----
  int32_t Level() const { return level; }
  void SetLevel(int32_t value) { level = value; }
  // The saved board in array order.
  const std::vector<LevelCellData>& GetEnumerator() const { return characters; }
  void UpdateCharacterCellData(std::vector<LevelCellData> allCellData);
  bool IsUnlockCharacter(int32_t character) const;
  // Both true for a fighter already in the gallery ("already known").
  bool IsNewMelee(int32_t meleeId) const;
  bool IsNewRange(int32_t rangeId) const;
  void AddGalleryCharacter(int32_t id);
  bool IsCharacterInsideSummonList(int32_t character) const;
  void AddCharacterToSummonList(int32_t id);
  bool IsExistBg(int32_t id) const;
  void AddBG(int32_t id);
  int32_t CountUseGacha() const { return countUseGacha; }
  void IncreaseCountUseGacha() { ++countUseGacha; }
  bool HasFirstShowGem() const { return hasFirstShowGem; }
  void TriggerShowGem() { hasFirstShowGem = true; }

  // ---- gem summons ----
  // One more of the id in its log (a new entry {id, 1} the first time).
  void SummonCharacterMelee(int32_t id);
  void SummonCharacterRange(int32_t id);
  const std::vector<LogSummonCharacterGem>& LogsSummonCharacterMelee() const { return logsSummonMelee; }
  const std::vector<LogSummonCharacterGem>& LogsSummonCharacterRange() const { return logsSummonRange; }
  // True the first time (and marks it), false ever after.
  bool TriggerFirstSummonCharacter();

  // ---- daily reward ----
  int64_t LastTimeClaimedFreeDailyReward() const { return lastTimeClaimedFreeDailyReward; }
  void ClaimFreeDailyReward();
  int32_t GetCountClaimedAdsDailyReward() const { return dailyRewardAdsClaimedIndex; }
  void ClaimAdsDailyReward() { ++dailyRewardAdsClaimedIndex; }
  void ResetDailyRewardInNewDay();
  // When lastPlayingUnixTime lies on an earlier day than today: stamps now,
  // resets the daily state, raises Const::OnNewDay and logs "On new day" at
  // error level. So a second check on the same day finds nothing.
  void CheckNewDay();
  int64_t LastPlayUnixTimestamp() const { return lastPlayingUnixTime; }
};

MF_JSON_RECORD(GameData, lastPlayingUnixTime, level, coin, gem, characters, hasFirstShowGem, galleryCharacter,
               summonCharacter, galleryBG, countUseGacha, hasFirstSummonCharacter, logsSummonRange,
               logsSummonMelee, dailyRewardAdsClaimedIndex, lastTimeClaimedFreeDailyReward)

}  // namespace KIT::Template::Scripts
