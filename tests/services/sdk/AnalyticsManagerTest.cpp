/*
 * Drives the analytics manager through its start by stepping simulated frames, then checks what
 * reached the analytics client, the log and the preferences. Events raised before the manager is
 * ready wait in a queue. Once the client's dependency check passes, the queue is sent and a fetch
 * cycle copies the remote values into the preferences, row by row of a table. The typed reads of
 * VQ_Data then answer from those preferences, or from the table's defaults while nothing is
 * written. The order within a test matters: remote values and scripted failures are set before the
 * cycle runs, and the table is loaded by the first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "AnalyticsFixture.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/battle/BattleAnalytics.h"
#include "game/battle/RemoteDataBaked.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Data.h"

using engine::HeadlessBackend;
using engine::Preferences;
using VelquorSDK::AnalyticsManager;
using VelquorSDK::SDKManager;
using VelquorSDK::VQ_Data;

namespace {

using Analytics = services_test::AnalyticsRun;

// "first" is raised before the manager exists and still ends up at the head of its queue. Both
// early events go out in their order once the client is ready, and "third" is then sent directly
// without staying in the queue.
TEST_F(Analytics, StartsWithAnAvailableClientAndReplaysTheQueueInOrder) {
  SDKManager::AddTrackingEvent("first");
  auto* manager = StartManager();
  SDKManager::AddTrackingEvent("second");
  EXPECT_FALSE(AnalyticsManager::IsReady());
  EXPECT_EQ(manager->_listTempEvent, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(client().SentEvents().empty());

  RunCycle();
  EXPECT_TRUE(AnalyticsManager::IsReady());
  EXPECT_TRUE(manager->app.has_value());
  EXPECT_EQ(initSuccess, 1);
  SDKManager::AddTrackingEvent("third");
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(manager->_listTempEvent.empty());
  EXPECT_EQ(client().Defaults().at("draw_theme"), "1");
  EXPECT_EQ(client().SessionTimeoutDuration(), 1800);
  // The cycle fetches twice, yet a successful first fetch gives a single report. A failed first
  // fetch adds a false in front of it.
  EXPECT_EQ(fetched, (std::vector<bool>{true}));
  EXPECT_TRUE(Logged("====> Velquor SDK: Remote Config setup success"));
  EXPECT_TRUE(Logged("====> Velquor SDK: Fetching data..."));
  EXPECT_TRUE(Logged("====> Velquor SDK: ==========> Get Remote Config"));
  EXPECT_TRUE(Logged("Remote data loaded and ready (last fetch time"));

  // The cycle: check, fetch, activate beside a second fetch, then activate.
  std::vector<std::string> calls;
  // Event sends are left out so that the comparison covers just the setup and fetch calls, whose
  // order is what counts here.
  for (const auto& c : client().Calls()) {
    if (c != "LogEvent") calls.push_back(c);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"CheckAndFixDependencies", "SetDefaults", "SetSessionTimeout", "Fetch",
                                             "Activate", "Fetch", "Activate"}));
}

// A status other than available stops the start after the check: no defaults, no fetch, no success
// report, and the event stays queued.
TEST_F(Analytics, AnUnavailableClientLeavesEverythingQueuedForTheRun) {
  platform::ServiceSettings::Current().analytics.dependencyStatus = "UpdateRequired";
  SDKManager::AddTrackingEvent("queued");
  StartManager();
  RunCycle();
  // Together with the 2 s of RunCycle this passes the two-minute mark, where a ready manager would
  // send its first session marker.
  HeadlessBackend::StepSeconds(125.0f, 0.25f);
  EXPECT_FALSE(AnalyticsManager::IsReady());
  EXPECT_TRUE(Logged("UpdateRequired"));
  EXPECT_TRUE(client().SentEvents().empty());  // no queue replay, no session marker
  EXPECT_EQ(initSuccess, 0);
  EXPECT_TRUE(fetched.empty());
  EXPECT_EQ(client().Calls(), (std::vector<std::string>{"CheckAndFixDependencies"}));
  EXPECT_EQ(AnalyticsManager::Instance()->_listTempEvent, (std::vector<std::string>{"queued"}));
}

// One failure is scripted, so the first fetch reports false while the second gets the file's
// values and 45 is stored.
TEST_F(Analytics, AFaultedFirstFetchIsReportedFirstAndTheRowsAreStillWritten) {
  RemoteValues(R"({"ads_interval": 45})");
  client().ScriptFetch(platform::FetchOutcome::NetworkFailure);
  StartManager();
  RunCycle();
  EXPECT_EQ(fetched, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Logged("Fetch failed for unknown reason"));
  EXPECT_EQ(VQ_Data::GetIntData("ads_interval"), 45);
}

TEST_F(Analytics, AThrottledFirstFetchLogsTheThrottleEnd) {
  client().ScriptFetch(platform::FetchOutcome::Throttled);
  StartManager();
  RunCycle();
  EXPECT_EQ(fetched, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Logged("Fetch throttled until "));
}

// With both fetches failed the second report is still true, because the cycle goes on to write the
// rows from whatever the client has.
TEST_F(Analytics, ASecondFailedFetchWritesWhatTheClientHoldsActive) {
  client().ScriptFetch(platform::FetchOutcome::NetworkFailure);
  client().ScriptFetch(platform::FetchOutcome::NetworkFailure);
  // 9 differs from the table's default of 3 and from the empty value 0, so reading 0 afterwards
  // proves that the row was overwritten.
  Preferences::SetInt("level_show_banner", 9);
  StartManager();
  RunCycle();
  EXPECT_EQ(fetched, (std::vector<bool>{false, true}));
  EXPECT_EQ(VQ_Data::GetIntData("level_show_banner"), 0);  // the client's empty value
}

TEST_F(Analytics, EveryRowIsWrittenAndAMissingKeyTakesTheEmptyValue) {
  RemoteValues(R"({"ads_interval": 7.9, "level_show_inter": -7.9, "hien_qc": true, "show_open_ads": "false",
                   "version_force_update": "2.0.1", "level_show_rate": "12"})");
  StartManager();
  // One step is enough to load the table but not to reach the writing of the rows, so the reads
  // below see the defaults.
  HeadlessBackend::Step();  // the table is loaded before the first frame
  // A fresh install reads the table's defaults until the rows are written.
  EXPECT_EQ(VQ_Data::GetIntData("level_show_banner"), 3);
  EXPECT_TRUE(VQ_Data::GetBoolData("enable_gem"));
  EXPECT_EQ(VQ_Data::GetStringData("version_force_update"), "1.0.0");
  RunCycle();
  ASSERT_EQ(fetched, (std::vector<bool>{true}));
  // Fractions are cut towards zero, 7.9 to 7 and -7.9 to -7, and the text "12" is read as a
  // number. level_show_banner is missing from the remote values and becomes 0, not its default of
  // 3.
  struct IntCase {
    const char* key;
    int value;
  } ints[] = {{"ads_interval", 7}, {"level_show_inter", -7}, {"level_show_rate", 12}, {"level_show_banner", 0}};
  for (const auto& c : ints) EXPECT_EQ(VQ_Data::GetIntData(c.key), c.value) << c.key;
  EXPECT_TRUE(VQ_Data::GetBoolData("hien_qc"));
  EXPECT_FALSE(VQ_Data::GetBoolData("show_open_ads"));
  EXPECT_FALSE(VQ_Data::GetBoolData("enable_gem"));  // default true, but the service lacks it
  EXPECT_EQ(VQ_Data::GetStringData("version_force_update"), "2.0.1");
  EXPECT_EQ(VQ_Data::GetStringData("level_data"), "");
  // An empty text alone could also come from a key that was never stored. The key's presence shows
  // that the row was written.
  EXPECT_TRUE(Preferences::HasKey("level_data"));
  EXPECT_TRUE(Logged("====> Velquor SDK: Remote Config fetch success! variable: ads_interval, value: 7, type Number"));
  EXPECT_TRUE(Logged("Remote Config fetch success! variable: hien_qc, value: True, type Boolean"));
  EXPECT_TRUE(Logged("Remote Config fetch success! variable: version_force_update, value: 2.0.1, type String"));
}

TEST_F(Analytics, NumbersBeyondTheIntegerRangeAreStoredSaturatedWithAWarning) {
  RemoteValues(R"({"ads_interval": "nan", "level_show_inter": 1e12, "level_show_banner": -1e12,
                   "level_show_rate": "inf", "level_show_daily": 2147483647.9})");
  StartManager();
  RunCycle();
  // The range is judged after the fraction is cut: 2147483647.9 becomes 2147483647, which still
  // fits and gives no warning. 1e12 and -1e12 are held at the nearest limit, and "nan" has no
  // nearest limit and becomes 0.
  struct Case {
    const char* key;
    int value;
    bool warned;
  } cases[] = {{"ads_interval", 0, true},
               {"level_show_inter", INT_MAX, true},
               {"level_show_banner", INT_MIN, true},
               {"level_show_rate", INT_MAX, true},
               {"level_show_daily", INT_MAX, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(VQ_Data::GetIntData(c.key), c.value) << c.key;
    // The text after the key is part of the search so that a key which begins another one, as
    // show_open_ads begins show_open_ads_first_open, can't match the longer key's warning.
    const bool warned = std::any_of(logs().begin(), logs().end(), [&](const auto& l) {
      return l.first == engine::LogLevel::Warning &&
             l.second.find(std::string("variable ") + c.key + " holds") != std::string::npos;
    });
    EXPECT_EQ(warned, c.warned) << c.key;
  }
}

TEST_F(Analytics, TextThatIsNoValueOfTheRowsTypeIsStoredEmptyWithAWarning) {
  RemoteValues(R"({"ads_interval": "soon", "level_show_inter": "12abc", "level_show_rate": " 12 ",
                   "hien_qc": "maybe", "show_open_ads": "off", "enable_gem": 1})");
  StartManager();
  RunCycle();
  // For Boolean rows a stored 1 stands for true. Spaces around a number are accepted, but "12abc"
  // is refused whole instead of being read as 12. "off" is a proper false and stays silent, while
  // "maybe" also gives false but with a warning.
  struct Case {
    const char* key;
    bool isNumber;
    int stored;
    bool warned;
  } cases[] = {{"ads_interval", true, 0, true},       {"level_show_inter", true, 0, true},
               {"level_show_rate", true, 12, false},  {"level_show_banner", true, 0, false},  // no value: no word
               {"hien_qc", false, 0, true},           {"show_open_ads", false, 0, false},
               {"enable_gem", false, 1, false},       {"enable_daily", false, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    if (c.isNumber) {
      EXPECT_EQ(VQ_Data::GetIntData(c.key), c.stored);
    } else {
      EXPECT_EQ(VQ_Data::GetBoolData(c.key), c.stored == 1);
    }
    const bool warned = std::any_of(logs().begin(), logs().end(), [&](const auto& l) {
      return l.first == engine::LogLevel::Warning &&
             l.second.find(std::string("variable ") + c.key + " holds") != std::string::npos;
    });
    EXPECT_EQ(warned, c.warned);
  }
}

TEST_F(Analytics, BooleanReadsOfNumberRowsAreTrueOnlyForOne) {
  StartManager();
  // The table has to be loaded first, since a read of a key without a row gives the empty value
  // whatever is stored.
  HeadlessBackend::Step();
  for (int stored : {0, 1, 2, -1}) {
    Preferences::SetInt("ads_interval", stored);
    EXPECT_EQ(VQ_Data::GetBoolData("ads_interval"), stored == 1) << stored;
  }
}

TEST_F(Analytics, SessionMarkersCountGameTimeOnlyOncePerLaunch) {
  StartManager();
  RunCycle();
  ASSERT_TRUE(AnalyticsManager::IsReady());
  // rfind with position 0 matches only at the start of the name, so this picks the names that
  // begin with "session_".
  auto sessions = [&] {
    std::vector<std::string> names;
    for (const auto& n : SentNames()) {
      if (n.rfind("session_", 0) == 0) names.push_back(n);
    }
    return names;
  };
  // At a time scale of 0 the 300 s of steps add no game time, so not even the two-minute marker
  // appears.
  engine::Time::SetTimeScale(0);
  HeadlessBackend::StepSeconds(300.0f, 0.25f);
  EXPECT_TRUE(sessions().empty());
  engine::Time::SetTimeScale(1);
  HeadlessBackend::StepSeconds(116.0f, 0.25f);  // under two minutes of game time since the start
  EXPECT_TRUE(sessions().empty());
  // RunCycle's 2 s and the 116 s make 118 s of game time; these 3 s bring it to 121 s, past the
  // first mark at 120 s.
  HeadlessBackend::StepSeconds(3.0f, 0.25f);
  EXPECT_EQ(sessions(), (std::vector<std::string>{"session_2m"}));
  HeadlessBackend::StepSeconds(30.0f * 60.0f, 0.25f);
  EXPECT_EQ(sessions(), (std::vector<std::string>{"session_2m", "session_5m", "session_10m", "session_15m",
                                                  "session_20m", "session_30m"}));
  // The last marker is at 30 minutes, and the earlier ones don't start again.
  HeadlessBackend::StepSeconds(120.0f, 0.25f);
  EXPECT_EQ(sessions().size(), 6u);
}

TEST_F(Analytics, TheBattleReadsTheRemoteLevelDataThroughTheTypedReads) {
  StartManager();
  HeadlessBackend::Step();
  // Written after the table is loaded and without a fetch, so the battle's update has to pick the
  // row up from the preferences.
  Preferences::SetString("level_data", "3,100,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
  Game::Battle::RemoteDataBaked::UpdateRemoteConfigData();
  Game::Config::LevelConfig::LevelData level;
  EXPECT_TRUE(Game::Battle::RemoteDataBaked::FindLevel(3, level));
}

// The battle's own entry point must feed the same queue as SDKManager, so its event also waits for
// the client and is sent once.
TEST_F(Analytics, TheBattleSendsItsEventsThroughTheSink) {
  StartManager();
  Game::Battle::BattleAnalytics::AddTrackingEvent("start_level_001");
  EXPECT_EQ(AnalyticsManager::Instance()->_listTempEvent, (std::vector<std::string>{"start_level_001"}));
  RunCycle();
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"start_level_001"}));
}

// Runs the manager without its table by pointing the assets folder at the test's data folder. The
// environment belongs to the whole process, so TearDown puts the old value back for the tests that
// follow.
class WithoutTable : public Analytics {
 protected:
  std::string previous;
  void SetUp() override {
    if (const char* p = std::getenv("MF_ASSETS_DIR")) previous = p;
    Analytics::SetUp();
    setenv("MF_ASSETS_DIR", dataFolder().c_str(), 1);  // no assets at all
  }
  void TearDown() override {
    // An empty previous stands for a variable that was not set, so it is removed again.
    if (previous.empty()) {
      unsetenv("MF_ASSETS_DIR");
    } else {
      setenv("MF_ASSETS_DIR", previous.c_str(), 1);
    }
    Analytics::TearDown();
  }
};

// Without rows there is nothing to write, so the remote 45 never reaches the preferences and no
// fetch result is reported. The client itself still becomes ready, which keeps events flowing.
TEST_F(WithoutTable, ReadsGiveNothingAndTheCycleWritesNothing) {
  RemoteValues(R"({"ads_interval": 45})");
  StartManager();
  HeadlessBackend::Step();
  EXPECT_TRUE(Logged("====> Velquor SDK: Remote Config not set"));
  EXPECT_EQ(VQ_Data::GetIntData("ads_interval"), 0);
  EXPECT_FALSE(VQ_Data::GetBoolData("hien_qc"));
  EXPECT_EQ(VQ_Data::GetStringData("level_data"), "");
  EXPECT_TRUE(Logged("====> Velquor SDK: Fetching Remote Config Data Key hien_qc not found!"));
  RunCycle();
  EXPECT_TRUE(AnalyticsManager::IsReady());
  EXPECT_TRUE(fetched.empty());
  EXPECT_FALSE(Preferences::HasKey("ads_interval"));
}

}  // namespace
