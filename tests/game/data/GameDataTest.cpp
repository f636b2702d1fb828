/*
 * Takes the player's save record through creation, play, storing and loading, and checks what
 * comes back. Load fills one shared record, reached through Instance; Save without an argument
 * writes that record, while Save with one writes the record it is given. Stored text passes
 * through a repair on its way in, so a test that expects its values back unchanged must keep them
 * in the accepted ranges. Time comes from a clock the tests set, which makes stamps and changes of
 * day exact. Coin and new-day events are observed through Const.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../../framework/core/PreferenceFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "framework/core/KitEntryScene.h"
#include "framework/core/KitTime.h"
#include "game/battle/Const.h"
#include "game/data/SaveRecordRepair.h"

using namespace std::chrono;
using engine::Preferences;
using Game::Battle::Const;
using KIT::KitTime;
using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::LogSummonCharacterGem;
using Cell = GameData::LevelCellData;

namespace {

// Builds a local wall-clock time as midnight of the date plus the hours and minutes, so 11 March
// with 0h and 30min is half past midnight on that day.
KIT::DateTime At(year_month_day date, hours h = hours(0), minutes m = minutes(0)) {
  return KIT::DateTime(local_days(date).time_since_epoch() + h + m);
}

// Every test starts at noon on 10 March 2024 and moves the clock itself when it needs another day.
class SaveRecord : public core_test::PreferenceTest {
 protected:
  void SetUp() override {
    PreferenceTest::SetUp();
    SetNow(At(2024y / 3 / 10, 12h));
  }
  void SetNow(KIT::DateTime now) {
    // The time is captured by value and stands still until the next SetNow, so a stamp can be
    // compared for equality with a later reading of the clock.
    KitTime::SetClock([now] { return now; });
  }
  static GameData& Loaded() {
    // Load must come first, since Instance is null until a record has been loaded. A second call
    // refills the same object, so an earlier reference sees the reloaded values too and cannot
    // serve as a copy of the old state.
    GameData::Load();
    return *GameData::Instance();
  }
  static std::vector<std::string> MemberNames(const std::string& json) {
    std::vector<std::string> names;
    // The ordered parser keeps members as they stand in the text; the default one would sort them
    // by name and hide a change of order.
    const auto parsed = nlohmann::ordered_json::parse(json);
    for (auto& [name, value] : parsed.items()) names.push_back(name);
    return names;
  }
};

TEST_F(SaveRecord, TheFirstRunRecordIsStoredAndLoadsBack) {
  GameData first = GameData::CreateGameData();
  GameData::Save(first);
  const std::string json = Flushed()->GetString(GameData::KEY);
  // These names are the stored format. Renaming a member would leave its value in existing saves
  // unread.
  EXPECT_EQ(MemberNames(json),
            (std::vector<std::string>{"lastPlayingUnixTime", "level", "coin", "gem", "characters", "hasFirstShowGem",
                                      "galleryCharacter", "summonCharacter", "galleryBG", "countUseGacha",
                                      "hasFirstSummonCharacter", "logsSummonRange", "logsSummonMelee",
                                      "dailyRewardAdsClaimedIndex", "lastTimeClaimedFreeDailyReward"}));
  EXPECT_EQ(MemberNames(nlohmann::ordered_json::parse(json)["characters"][0].dump()),
            (std::vector<std::string>{"x", "y", "id"}));

  GameData& loaded = Loaded();
  EXPECT_EQ(loaded.lastPlayingUnixTime, KitTime::GetUnixTime(At(2024y / 3 / 10, 12h)));
  EXPECT_EQ(loaded.level, 1);
  EXPECT_EQ(loaded.coin, 500);
  EXPECT_EQ(loaded.gem, 0);
  EXPECT_EQ(loaded.characters, (std::vector<Cell>{Cell(2, 0, 100), Cell(1, 0, 1)}));
  EXPECT_EQ(loaded.galleryCharacter, (std::vector<int32_t>{0, 1, 100}));
  EXPECT_EQ(loaded.galleryBG, (std::vector<int32_t>{1}));
  EXPECT_TRUE(loaded.summonCharacter.empty());
  EXPECT_TRUE(loaded.logsSummonMelee.empty());
  EXPECT_EQ(loaded.countUseGacha, 0);
  EXPECT_EQ(loaded.dailyRewardAdsClaimedIndex, 0);
}

TEST_F(SaveRecord, WithNothingStoredLoadGivesTheDefaults) {
  EXPECT_EQ(GameData::Instance(), nullptr);
  // Without a loaded record this must return quietly and leave the key absent, so that a later
  // load still finds nothing stored.
  GameData::Save();  // no record yet: nothing
  EXPECT_FALSE(Preferences::HasKey(GameData::KEY));
  GameData& loaded = Loaded();
  EXPECT_EQ(loaded.level, 1);
  // Zero coins, not the 500 of the first-run record: loading from an empty store does not create a
  // new player. That is left to the entry scene's new-game step.
  EXPECT_EQ(loaded.coin, 0);
  EXPECT_TRUE(loaded.characters.empty());
  EXPECT_TRUE(loaded.galleryCharacter.empty());
  EXPECT_TRUE(loaded.galleryBG.empty());
}

TEST_F(SaveRecord, ASecondLoadRefillsTheSameRecord) {
  GameData& first = Loaded();
  first.SetLevel(7);
  GameData::Save();
  first.SetLevel(9);  // not saved
  GameData::Load();
  // Code that holds a reference across a load relies on the address staying the same. The level of
  // 7 shows that the unsaved 9 was overwritten.
  EXPECT_EQ(GameData::Instance(), &first);
  EXPECT_EQ(first.level, 7);
}

TEST_F(SaveRecord, EverythingChangedInPlaySurvivesASaveAndLoad) {
  // The values used below all lie where the repair on load leaves them alone: cell (4, 2) is the
  // last one on the board and 105 is a known melee id.
  GameData& data = Loaded();
  data.SetLevel(12);
  data.AddCoin(12.5);
  data.AddGem(4);
  data.UpdateCharacterCellData({Cell(4, 2, 105)});
  data.AddGalleryCharacter(105);
  data.AddCharacterToSummonList(105);
  data.AddBG(2);
  data.IncreaseCountUseGacha();
  data.TriggerShowGem();
  data.SummonCharacterRange(3);
  data.ClaimAdsDailyReward();
  data.ClaimFreeDailyReward();
  // Returns true the first time and false afterwards. The matching check after the reload shows
  // that the flag behind it is stored.
  ASSERT_TRUE(data.TriggerFirstSummonCharacter());
  GameData::Save();

  GameData& again = Loaded();
  EXPECT_EQ(again.Level(), 12);
  EXPECT_EQ(again.Coin(), 12.5);
  EXPECT_EQ(again.Gem(), 4);
  EXPECT_EQ(again.GetEnumerator(), (std::vector<Cell>{Cell(4, 2, 105)}));
  EXPECT_TRUE(again.IsUnlockCharacter(105));
  EXPECT_TRUE(again.IsCharacterInsideSummonList(105));
  EXPECT_TRUE(again.IsExistBg(2));
  EXPECT_EQ(again.CountUseGacha(), 1);
  EXPECT_TRUE(again.HasFirstShowGem());
  // The pair is the id and its count: fighter 3, summoned once.
  EXPECT_EQ(again.LogsSummonCharacterRange(), (std::vector<LogSummonCharacterGem>{{3, 1}}));
  EXPECT_EQ(again.GetCountClaimedAdsDailyReward(), 1);
  EXPECT_EQ(again.LastTimeClaimedFreeDailyReward(), KitTime::NowUnixTime());
  EXPECT_FALSE(again.TriggerFirstSummonCharacter());
}

TEST_F(SaveRecord, CoinOperationsClampNegativeAmountsAndOnlySpendingRaisesTheEvent) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> op;
    double coins;
    std::vector<double> events;
  };
  // Each case starts from 100 coins. Spending -5 leaves the balance alone, yet the event still
  // carries the raw -5. Spending 150 is not refused and ends at -50, whereas setting a negative
  // balance gives 0.
  const Case cases[] = {
      {"spend 30", [](GameData& d) { d.ConsumeCoin(30); }, 70, {30}},
      {"spend -5", [](GameData& d) { d.ConsumeCoin(-5); }, 100, {-5}},
      {"spend more than held", [](GameData& d) { d.ConsumeCoin(150); }, -50, {150}},
      {"earn -5", [](GameData& d) { d.AddCoin(-5); }, 100, {}},
      {"earn 2.5", [](GameData& d) { d.AddCoin(2.5); }, 102.5, {}},
      {"set -5", [](GameData& d) { d.SetCoin(-5); }, 0, {}},
      {"set 7.5", [](GameData& d) { d.SetCoin(7.5); }, 7.5, {}},
  };
  std::vector<double> events;
  Const::OnCoinChanged().Add([&](double v) { events.push_back(v); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The handler stays subscribed through all the cases, so the list is emptied before each one.
    events.clear();
    GameData data;
    data.coin = 100;
    c.op(data);
    // Exact comparison works because amounts such as 102.5 and 7.5 have exact binary forms.
    EXPECT_EQ(data.Coin(), c.coins);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SaveRecord, GemOperationsIgnoreNonPositiveAmountsAndStopAtTheEndsOfTheRange) {
  struct Case {
    const char* what;
    std::function<void(GameData&)> op;
    int gems;
    // Cases that leave this out start with 10 gems; those at the ends of the range set their own
    // balance.
    int start = 10;
  };
  constexpr int kMost = std::numeric_limits<int32_t>::max(), kLeast = std::numeric_limits<int32_t>::min();
  // The last rows would overflow 32 bits if computed plainly: 2 + 2147483647 must stop at MAX_GEM,
  // and -5 - 2147483647 = -2147483652 must stop at the smallest value, -2147483648. A balance
  // already above MAX_GEM is not pulled down by adding.
  const Case cases[] = {
      {"add 0", [](GameData& d) { d.AddGem(0); }, 10},
      {"add -3", [](GameData& d) { d.AddGem(-3); }, 10},
      {"add 3", [](GameData& d) { d.AddGem(3); }, 13},
      {"spend -3", [](GameData& d) { d.ConsumeGem(-3); }, 10},
      {"spend 4", [](GameData& d) { d.ConsumeGem(4); }, 6},
      {"spend more than held", [](GameData& d) { d.ConsumeGem(12); }, -2},
      {"add at the top", [](GameData& d) { d.AddGem(5); }, GameData::MAX_GEM, GameData::MAX_GEM},
      {"add the most", [](GameData& d) { d.AddGem(kMost); }, GameData::MAX_GEM, 2},
      {"a balance above the top earns nothing", [](GameData& d) { d.AddGem(kMost); }, kMost, kMost},
      {"spend the most from below zero", [](GameData& d) { d.ConsumeGem(kMost); }, kLeast, -5},
  };
  int events = 0;
  Const::OnCoinChanged().Add([&](double) { ++events; });
  for (const Case& c : cases) {
    GameData data;
    data.gem = c.start;
    c.op(data);
    EXPECT_EQ(data.Gem(), c.gems) << c.what;
  }
  // Gem changes must not raise the coin event, not even when gems are spent.
  EXPECT_EQ(events, 0);
}

// A balance beyond the largest double would be stored as null, and the
// whole record would no longer read back.
TEST_F(SaveRecord, CoinsStayFiniteSoTheRecordAlwaysReadsBack) {
  constexpr double kMost = std::numeric_limits<double>::max();
  GameData& data = Loaded();
  data.AddCoin(kMost);
  // The plain sum would be infinity here, so the balance has to be held at the largest finite
  // double.
  data.AddCoin(kMost);
  data.AddCoin(std::numeric_limits<double>::infinity());
  EXPECT_EQ(data.Coin(), kMost);
  data.SetCoin(std::numeric_limits<double>::infinity());
  EXPECT_EQ(data.Coin(), kMost);
  // A second witness: the level comes back as 12 only if the record as a whole was read.
  data.level = 12;
  GameData::Save();
  GameData& again = Loaded();
  EXPECT_EQ(again.Coin(), kMost);
  EXPECT_EQ(again.Level(), 12);
  EXPECT_FALSE(Logged("could not be read"));
  // The first spend takes the balance from the largest double to 0, the second to its negative,
  // which is still finite.
  again.ConsumeCoin(kMost);
  again.ConsumeCoin(kMost);
  EXPECT_EQ(again.Coin(), -kMost);
}

TEST_F(SaveRecord, ListsKeepEachIdOnceAndSummonsCountPerId) {
  GameData data;
  data.AddGalleryCharacter(5);
  data.AddGalleryCharacter(5);
  data.AddGalleryCharacter(0);
  // A repeated id is skipped and the order of first adding is kept. Id 0 is a real fighter, not a
  // blank.
  EXPECT_EQ(data.galleryCharacter, (std::vector<int32_t>{5, 0}));
  // Both queries return true for an id in the gallery: 5 was added above, 7 was not.
  EXPECT_TRUE(data.IsNewMelee(5));  // already known
  EXPECT_FALSE(data.IsNewRange(7));
  data.AddBG(1);
  data.AddBG(1);
  EXPECT_EQ(data.galleryBG, (std::vector<int32_t>{1}));
  data.AddCharacterToSummonList(2);
  data.AddCharacterToSummonList(2);
  EXPECT_EQ(data.summonCharacter, (std::vector<int32_t>{2}));

  data.SummonCharacterMelee(103);
  data.SummonCharacterMelee(104);
  data.SummonCharacterMelee(103);
  // The second summon of 103 raises the count of its existing entry, so it stays ahead of 104.
  // Melee and ranged summons are logged in separate lists.
  EXPECT_EQ(data.LogsSummonCharacterMelee(), (std::vector<LogSummonCharacterGem>{{103, 2}, {104, 1}}));
  EXPECT_TRUE(data.LogsSummonCharacterRange().empty());
}

TEST_F(SaveRecord, TutorialFlagsOnlyEverClearAndTheDragMarkerOnlyEverSets) {
  // These flags are kept outside the save record, each as an integer under its own preference key.
  // The table pairs each key with its getter and setter, so a setter that writes to the wrong key
  // is caught.
  struct Flag {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool initial;
  };
  const Flag flags[] = {
      {"tut_start_fighting", GameData::EnableTutorialStartFighting, GameData::SetEnableTutorialStartFighting, true},
      {"tut_buy_move_character", GameData::EnableTutorialBuyMoveCharacter, GameData::SetEnableTutorialBuyMoveCharacter,
       true},
      {"tut_move_character", GameData::EnableTutorialMoveCharacter, GameData::SetEnableTutorialMoveCharacter, true},
      {"tut_buy_merge_character", GameData::EnableTutorialBuyMergeCharacter,
       GameData::SetEnableTutorialBuyMergeCharacter, true},
      {"tut_merge_character", GameData::EnableTutorialMergeCharacter, GameData::SetEnableTutorialMergeCharacter, true},
      {"tut_merge_fighting", GameData::EnableTutorialFightingMergeCharacter,
       GameData::SetEnableTutorialFightingMergeCharacter, true},
      {"tut_buy_2_character", GameData::EnableTutorialBuy2Character, GameData::SetEnableTutorialBuy2Character, true},
      {"any_time_drag_character", GameData::AnyTimeDragCharacter, GameData::SetAnyTimeDragCharacter, false},
  };
  for (const Flag& f : flags) {
    SCOPED_TRACE(f.key);
    EXPECT_EQ(f.get(), f.initial);
    f.set(f.initial);  // the same way round: nothing stored
    EXPECT_FALSE(Preferences::HasKey(f.key));
    f.set(!f.initial);
    // The fallback of -1 tells a missing key from a stored 0. Flags that begin true store 0 once
    // cleared; the drag marker begins false and stores 1.
    EXPECT_EQ(Flushed()->GetInt(f.key, -1), f.initial ? 0 : 1);
    f.set(f.initial);  // and never back
    EXPECT_EQ(f.get(), !f.initial);
  }
}

TEST_F(SaveRecord, ANewDayResetsTheDailyStateOnceAndStampsNow) {
  GameData data;
  // Only 14 hours before the fixture's noon but on the previous date, so what counts is the
  // calendar day, not 24 hours passed.
  data.lastPlayingUnixTime = KitTime::GetUnixTime(At(2024y / 3 / 9, 22h));
  data.dailyRewardAdsClaimedIndex = 3;
  data.lastTimeClaimedFreeDailyReward = 1234;
  int newDays = 0;
  Const::OnNewDay().Add([&] { ++newDays; });

  data.CheckNewDay();
  // The first call moved the stamp to today, so this one must find nothing to do. Without that
  // stamp the rewards would reset on every check.
  data.CheckNewDay();
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(data.dailyRewardAdsClaimedIndex, 0);
  EXPECT_EQ(data.LastTimeClaimedFreeDailyReward(), 0);
  EXPECT_EQ(data.LastPlayUnixTimestamp(), KitTime::NowUnixTime());
  EXPECT_TRUE(Logged("On new day"));
}

TEST_F(SaveRecord, NoNewDayForAStampOfTodayOrOfALaterDay) {
  int newDays = 0;
  Const::OnNewDay().Add([&] { ++newDays; });
  // Covers a stamp earlier today, one later today than the clock, and one from tomorrow, as after
  // the clock is set back. None may reset the rewards or move the stamp.
  for (auto stamp : {At(2024y / 3 / 10, 0h), At(2024y / 3 / 10, 23h), At(2024y / 3 / 11, 1h)}) {
    GameData data;
    data.lastPlayingUnixTime = KitTime::GetUnixTime(stamp);
    data.dailyRewardAdsClaimedIndex = 2;
    data.CheckNewDay();
    EXPECT_EQ(data.dailyRewardAdsClaimedIndex, 2);
    EXPECT_EQ(data.lastPlayingUnixTime, KitTime::GetUnixTime(stamp));
  }
  EXPECT_EQ(newDays, 0);
}

TEST_F(SaveRecord, TheNewDayIsSeenAgainstTheLastSave) {
  GameData& data = Loaded();
  GameData::Save();  // stamps 2024-03-10 12:00
  // One minute past midnight, about twelve hours after the save, is already a new day.
  SetNow(At(2024y / 3 / 11, 0h, 1min));
  int newDays = 0;
  Const::OnNewDay().Add([&] { ++newDays; });
  data.CheckNewDay();
  EXPECT_EQ(newDays, 1);
}

// A save made after midnight, before anything checked the day, must not hide
// the new day: the daily rewards of the day before would carry over.
TEST_F(SaveRecord, ASaveAfterMidnightResetsTheDailyStateBeforeItStampsTheRecord) {
  GameData& data = Loaded();
  GameData::Save();  // stamps 2024-03-10 12:00
  data.dailyRewardAdsClaimedIndex = 4;
  data.lastTimeClaimedFreeDailyReward = KitTime::NowUnixTime();
  SetNow(At(2024y / 3 / 11, 0h, 30min));
  int newDays = 0;
  Const::OnNewDay().Add([&] { ++newDays; });

  // The day check has to run before the stamp is written. Were the stamp set first, a later
  // CheckNewDay would compare today with today and keep the claimed index of 4.
  GameData::Save();
  EXPECT_EQ(newDays, 1);
  EXPECT_EQ(data.dailyRewardAdsClaimedIndex, 0);
  EXPECT_EQ(data.LastTimeClaimedFreeDailyReward(), 0);
  // Reading the store again shows that the reset values were written, not merely changed in
  // memory.
  GameData::Load();  // what the next launch reads
  EXPECT_EQ(GameData::Instance()->dailyRewardAdsClaimedIndex, 0);
  // A record that is not the run's own (the first-run record) is stored as given.
  GameData fresh = GameData::CreateGameData();
  GameData::Save(fresh);
  EXPECT_EQ(newDays, 1);
}

// The game's entry scene at start-up: loads the record and checks the day.
class LoadingEntry : public KIT::KitEntryScene {
 protected:
  // Stores the first-run record without loading it, so Instance is not set by this step.
  void OnNewGame() override { GameData::Save(GameData::CreateGameData()); }
  void OnStart() override {
    // Has to precede the day check, which works on the record that Load puts behind Instance.
    GameData::Load();
    GameData::Instance()->CheckNewDay();
  }
};

TEST_F(SaveRecord, AnUnreadableStoredRecordIsKeptAsideAndTheGameStartsAfresh) {
  // Covers text that is not JSON, members whose values have the wrong type, and valid JSON that is
  // not an object.
  const char* garbage[] = {
      "not json at all",
      R"({"level": "ten"})",
      R"({"characters": [{"x": 1.5}]})",
      "[1, 2, 3]",
      "",
  };
  for (const char* text : garbage) {
    SCOPED_TRACE(text);
    engine::Runtime::Reset();
    Preferences::DeleteAll();
    // Keeps OnNewGame out of the picture. Had it run, it would have replaced the stored text
    // before Load could set it aside, so the 500 coins below come from the handling of the
    // unreadable text.
    Preferences::SetInt("app_new_game", 1);  // not the first launch
    Preferences::SetString(GameData::KEY, text);
    Preferences::Save();

    engine::GameObject::Create("GameEntry")->AddComponent<LoadingEntry>();
    engine::HeadlessBackend::Step();

    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->coin, 500);
    EXPECT_EQ(data->characters, (std::vector<Cell>{Cell(2, 0, 100), Cell(1, 0, 1)}));
    // The text is kept under a key of its own because the next save overwrites the main one. The
    // fallback tells a missing copy from a stored one.
    EXPECT_EQ(Flushed()->GetString(GameData::UNREADABLE_KEY, "<none>"), text);
    EXPECT_TRUE(Logged("could not be read"));

    // The next save replaces the unreadable record with a readable one.
    GameData::Save();
    // Resetting the runtime first makes the load below depend on what was stored, not on the
    // record still in memory.
    engine::Runtime::Reset();
    EXPECT_EQ(Loaded().coin, 500);
  }
}

// A record that reads but holds what no play can produce is brought to the
// nearest sane record; every repair is logged and the text as stored is kept.
TEST_F(SaveRecord, ARecordOutOfRangeIsRepairedOnLoadAndItsTextKept) {
  std::string hugeBoard = R"({"characters": [)";
  // Puts the same fighter on the same cell 100000 times. The first entry claims the cell and the
  // other 99999 are dropped.
  for (int i = 0; i < 100000; ++i) hugeBoard += std::string(i ? "," : "") + R"({"x": 1, "y": 1, "id": 103})";
  hugeBoard += "]}";
  // Each case pairs stored text with the record expected and the log fragments that must appear.
  // In the board case, x runs from 0 to 4 and y from 0 to 2: three entries lie outside, one
  // repeats cell (0, 0), and ids 50 and -1 are no fighters, so 6 are dropped. A rejected entry
  // does not claim its cell, which is why fighter 110 still gets (4, 2).
  const struct {
    const char* name;
    std::string text;
    std::function<void(const GameData&)> expect;
    std::vector<std::string> logged;
  } cases[] = {
      {"level 0", R"({"level": 0, "coin": 10})", [](const GameData& d) { EXPECT_EQ(d.level, 1); }, {"level 0 -> 1"}},
      {"the lowest level", R"({"level": -2147483648})", [](const GameData& d) { EXPECT_EQ(d.level, 1); },
       {"level -2147483648 -> 1"}},
      {"a level past all bounds", R"({"level": 2147483647})",
       [](const GameData& d) { EXPECT_EQ(d.level, GameData::MAX_LEVEL); }, {"level 2147483647 ->"}},
      {"coins deep in debt", R"({"coin": -1e308})", [](const GameData& d) { EXPECT_EQ(d.coin, 0); }, {"coin -1e+308 -> 0"}},
      {"gems at the top of the range", R"({"gem": 2147483647})",
       [](const GameData& d) { EXPECT_EQ(d.gem, GameData::MAX_GEM); }, {"gem 2147483647 ->"}},
      {"negative gems", R"({"gem": -4})", [](const GameData& d) { EXPECT_EQ(d.gem, 0); }, {"gem -4 -> 0"}},
      {"cells off the board, taken twice or without a fighter",
       R"({"characters": [{"x": 0, "y": 0, "id": 100}, {"x": 5, "y": 0, "id": 1}, {"x": 0, "y": 3, "id": 1},
           {"x": -1, "y": 2, "id": 1}, {"x": 0, "y": 0, "id": 2}, {"x": 4, "y": 2, "id": 50},
           {"x": 4, "y": 2, "id": -1}, {"x": 4, "y": 2, "id": 110}]})",
       [](const GameData& d) { EXPECT_EQ(d.characters, (std::vector<Cell>{Cell(0, 0, 100), Cell(4, 2, 110)})); },
       {"characters: 6 entries dropped"}},
      {"a hundred thousand fighters on one cell", hugeBoard,
       [](const GameData& d) { EXPECT_EQ(d.characters, (std::vector<Cell>{Cell(1, 1, 103)})); },
       {"characters: 99999 entries dropped"}},
      {"unknown and repeated ids in the lists",
       R"({"galleryCharacter": [0, 1, 1, 100, 999, -3], "summonCharacter": [5, 5], "galleryBG": [1, 2, 1]})",
       [](const GameData& d) {
         // Dropped are the second 1, the unknown 999 and the negative -3; the rest keep their
         // order.
         EXPECT_EQ(d.galleryCharacter, (std::vector<int32_t>{0, 1, 100}));
         EXPECT_EQ(d.summonCharacter, (std::vector<int32_t>{5}));
         EXPECT_EQ(d.galleryBG, (std::vector<int32_t>{1, 2}));
       },
       {"galleryCharacter: 3 entries dropped", "summonCharacter: 1 entries dropped", "galleryBG: 1 entries dropped"}},
      {"summon counts out of reason",
       R"({"logsSummonMelee": [{"id": 110, "count": 2147483647}, {"id": 3, "count": 1}, {"id": 104, "count": 0},
           {"id": 101, "count": 2}, {"id": 101, "count": 3}],
           "logsSummonRange": [{"id": 2, "count": -7}, {"id": 4, "count": 1}]})",
       [](const GameData& d) {
         // The huge count of 110 is cut to the limit. Id 3 is dropped as a ranged fighter in the
         // melee list and 104 for its count of 0. The two entries of 101 merge into 2 + 3 = 5, and
         // the one merged away counts as the third drop.
         EXPECT_EQ(d.logsSummonMelee, (std::vector<LogSummonCharacterGem>{
                                          {110, GameData::MAX_SUMMON_COUNT}, {101, 5}}));
         EXPECT_EQ(d.logsSummonRange, (std::vector<LogSummonCharacterGem>{{4, 1}}));
       },
       {"logsSummonMelee: 3 entries dropped", "logsSummonMelee count of 110 2147483647 ->",
        "logsSummonRange: 1 entries dropped"}},
      {"more daily rewards than a day has and a negative box count",
       R"({"dailyRewardAdsClaimedIndex": 9, "countUseGacha": -1})",
       [](const GameData& d) {
         EXPECT_EQ(d.dailyRewardAdsClaimedIndex, 4);
         EXPECT_EQ(d.countUseGacha, 0);
       },
       {"dailyRewardAdsClaimedIndex 9 -> 4", "countUseGacha -1 -> 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::Reset();
    Preferences::DeleteAll();
    Preferences::SetString(GameData::KEY, c.text);
    Preferences::Save();
    // The log may still hold lines from earlier cases, so only those added from this index on are
    // searched.
    const size_t before = logs().size();
    c.expect(Loaded());
    std::string said;
    for (size_t i = before; i < logs().size(); ++i) said += logs()[i].second + "\n";
    EXPECT_NE(said.find("was repaired"), std::string::npos) << said;
    for (const std::string& fragment : c.logged) EXPECT_NE(said.find(fragment), std::string::npos) << said;
    // What is kept is the text exactly as stored, before any repair, so dropped entries can still
    // be found there.
    EXPECT_EQ(Flushed()->GetString(GameData::UNREADABLE_KEY, "<none>"), c.text);
  }
}

TEST_F(SaveRecord, ASoundRecordIsTakenAsItIs) {
  GameData data = GameData::CreateGameData();
  data.level = 40;
  data.gem = 12;
  data.logsSummonMelee = {{103, 2}};
  // The highest index the repair accepts, since a stored 9 is brought down to 4; a limit set one
  // too low would show up here.
  data.dailyRewardAdsClaimedIndex = 4;
  GameData::Save(data);
  GameData& loaded = Loaded();
  EXPECT_EQ(loaded.level, 40);
  EXPECT_EQ(loaded.characters, data.characters);
  EXPECT_FALSE(Logged("was repaired"));
  // A record that needed no repair must not leave a copy, or a copy kept from an earlier bad
  // record could be overwritten by a good one.
  EXPECT_FALSE(Preferences::HasKey(GameData::UNREADABLE_KEY));
}

}  // namespace
