/*
 * Checks the smaller parts of the SDK layer: the remote config table, the log and boolean helpers,
 * the stored preferences, the start of the SDK manager and the names of the tracking events. The
 * first two tests form a chain: the keys listed here are looked up in the shipped table, and the
 * table's rows are then looked up in the shipped remote values, with the type compared at both
 * steps. The Sdk tests run on the runtime fixture and read its captured log. The
 * TrackingEventNames tests need no runtime and compare returned names with tables of cases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "platform/AttributionClient.h"
#include "platform/GameAnalyticsClient.h"
#include "platform/ServiceSettings.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/TrackingEventNames.h"
#include "services/sdk/VQ_Config.h"
#include "services/sdk/VQ_Data.h"
#include "services/sdk/VQ_RemoteConfig.h"
#include "services/sdk/VQ_Utils.h"

using VelquorSDK::RemoteConfigData;
using VelquorSDK::SDKManager;
using VelquorSDK::TrackingEventNames;
using VelquorSDK::VQ_RemoteConfig;
using VelquorSDK::VQ_Utils;
using Type = RemoteConfigData::DATA_TYPE;

namespace {

// Every key the game reads, with the type its row must have.
const std::pair<const char*, Type> kKeyTable[] = {
    {"hien_qc", Type::BOOLEAN},           {"show_open_ads", Type::BOOLEAN},
    {"show_open_ads_first_open", Type::BOOLEAN}, {"resume_ads", Type::BOOLEAN},
    {"show_open_ads_resume", Type::BOOLEAN}, {"show_banner_max", Type::BOOLEAN},
    {"show_mrec_MAX", Type::BOOLEAN},     {"level_show_banner", Type::NUMBER},
    {"level_show_inter", Type::NUMBER},   {"ads_interval", Type::NUMBER},
    {"enable_force_update", Type::BOOLEAN}, {"version_force_update", Type::STRING},
    {"level_data", Type::STRING},         {"enable_gem", Type::BOOLEAN},
    {"level_show_win_gem", Type::NUMBER}, {"level_show_summon", Type::NUMBER},
    {"enable_daily", Type::BOOLEAN},      {"level_show_daily", Type::NUMBER},
    {"rating_popup", Type::BOOLEAN},      {"level_show_rate", Type::NUMBER},
};

class Sdk : public testing_support::RuntimeTest {};

// Fails when a key of kKeyTable has no row or a row of another type. A new key has to be added to
// kKeyTable to be covered here.
TEST_F(Sdk, TheShippedTableHasARowOfTheRightTypeForEveryKey) {
  auto table = VQ_RemoteConfig::Load();
  ASSERT_NE(table, nullptr);
  for (const auto& [key, type] : kKeyTable) {
    const RemoteConfigData* found = nullptr;
    for (const auto& row : table->Data()) {
      // The first row with the name wins; a later duplicate is caught by the set below.
      if (row.VariableName == key && !found) found = &row;
    }
    ASSERT_NE(found, nullptr) << key;
    EXPECT_EQ(found->Type, type) << key;
  }
  std::set<std::string> keys;
  // insert returns false in second for a name that is already there, so each repeated row is
  // reported by its name.
  for (const auto& row : table->Data()) EXPECT_TRUE(keys.insert(row.VariableName).second) << row.VariableName;
  // Parsing logs this text for a NUMBER row whose default is not a whole number, so its absence
  // vouches for the shipped defaults.
  EXPECT_FALSE(Logged("no decimal integer"));
}

// This goes from table to values only: a value without a row in the table is not noticed.
TEST_F(Sdk, TheShippedRemoteValuesCarryEveryKeyOfTheTable) {
  auto table = VQ_RemoteConfig::Load();
  ASSERT_NE(table, nullptr);
  std::string text;
  const auto file = engine::AssetsRoot() / platform::ServiceSettings::Current().analytics.remoteValuesFile;
  ASSERT_TRUE(engine::Resources::ReadFile(file, text)) << file;
  auto values = nlohmann::json::parse(text);
  for (const auto& row : table->Data()) {
    // The check must come before the lookup, because operator[] on a json object that is not const
    // would insert a null for a missing key.
    ASSERT_TRUE(values.contains(row.VariableName)) << row.VariableName;
    const auto& v = values[row.VariableName];
    switch (row.Type) {
      // The number has to be written as an integer: 30 passes, while 30.0 is parsed as a
      // floating-point value and fails.
      case Type::NUMBER: EXPECT_TRUE(v.is_number_integer()) << row.VariableName; break;
      case Type::BOOLEAN: EXPECT_TRUE(v.is_boolean()) << row.VariableName; break;
      case Type::STRING: EXPECT_TRUE(v.is_string()) << row.VariableName; break;
    }
  }
}

// Two kinds of bad row are treated differently. Row b has an unknown type and is dropped; row c
// has a known type with a default that cannot be read, so it is reported but kept.
TEST_F(Sdk, ATableRowOfUnknownTypeIsLeftOutAndABadNumberDefaultReported) {
  auto table = VQ_RemoteConfig::Parse(R"({"_data": [
      {"VariableName": "a", "Type": "NUMBER", "DefaultValue": "4"},
      {"VariableName": "b", "Type": "FLOAT", "DefaultValue": "1.5"},
      {"VariableName": "c", "Type": "NUMBER", "DefaultValue": "1.5"}]})",
                                      "RemoteConfig/Test");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->Data().size(), 2u);
  // With b gone, c moves up to index 1. The log messages still count rows from 0 as they stand in
  // the source text, so there c is row 2.
  EXPECT_EQ(table->Data()[1].VariableName, "c");
  EXPECT_TRUE(Logged("RemoteConfig/Test: row 1 (\"b\") has the unknown type \"FLOAT\""));
  EXPECT_TRUE(Logged("RemoteConfig/Test: row 2 (\"c\") has the default \"1.5\", which is no decimal integer"));
  // Text that is not JSON gives a null table instead of an exception, so callers have to check the
  // pointer.
  EXPECT_EQ(VQ_RemoteConfig::Parse("{oops", "RemoteConfig/Test"), nullptr);
  EXPECT_TRUE(Logged("RemoteConfig/Test: "));
}

TEST_F(Sdk, UtilitiesPrefixTheLogAndReadBooleans) {
  VQ_Utils::Log("hello", engine::LogLevel::Warning);
  ASSERT_FALSE(logs().empty());
  EXPECT_EQ(logs().back().first, engine::LogLevel::Warning);
  EXPECT_EQ(logs().back().second, "====> Velquor SDK: hello");
  // Without a level the line is logged as Info.
  VQ_Utils::Log("plain");
  EXPECT_EQ(logs().back().first, engine::LogLevel::Info);
  // Only the word true counts, in whatever case. Neither "1" nor a leading space is accepted.
  EXPECT_TRUE(VQ_Utils::StringToBool("TrUe"));
  EXPECT_FALSE(VQ_Utils::StringToBool("1"));
  EXPECT_FALSE(VQ_Utils::StringToBool(" true"));
  // Only 1 is true; 2 is false, unlike the usual C++ conversion.
  EXPECT_TRUE(VQ_Utils::IntToBool(1));
  EXPECT_FALSE(VQ_Utils::IntToBool(2));
  EXPECT_EQ(VQ_Utils::BoolToInt(true), 1);
}

TEST_F(Sdk, ThePreferencesOwnedByTheSdkLayer) {
  engine::Preferences::Bind(nullptr);
  EXPECT_EQ(VelquorSDK::VQ_Data::InterDisplayedTime(), 0);
  VelquorSDK::VQ_Data::SetInterDisplayedTime(4);
  // The raw key is read as well as the accessor, since a renamed key would lose the count already
  // stored on a device.
  EXPECT_EQ(engine::Preferences::GetInt("af_inters_displayed_times"), 4);
  // Nothing is stored yet, so the switch is on by default.
  EXPECT_TRUE(VelquorSDK::VQ_Data::MediationEnableAd());
  // A stored 2 reads as off, by the same rule as IntToBool: only 1 means on.
  engine::Preferences::SetInt("mediation_enable_ad", 2);
  EXPECT_FALSE(VelquorSDK::VQ_Data::MediationEnableAd());
  VelquorSDK::VQ_Data::SetMediationEnableAd(true);
  EXPECT_EQ(engine::Preferences::GetInt("mediation_enable_ad"), 1);
}

TEST_F(Sdk, TheManagerStartsTheOtherClientsAndSendsAttributionEvents) {
  SDKManager* manager = SDKManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The host is already set when Instance returns. The other clients are looked at only after one
  // frame has been stepped.
  EXPECT_EQ(platform::AttributionClient::Instance().Host(), VelquorSDK::VQ_Config::ATTRIBUTION_HOST);
  EXPECT_TRUE(manager->gameObject().keptAcrossLoads());
  engine::HeadlessBackend::Step();
  EXPECT_TRUE(platform::GameAnalyticsClient::Instance().Initialized());
  EXPECT_TRUE(platform::AttributionClient::Instance().AdRevenue().Started());

  // Covers both forms of the call: without parameters an empty object is sent, with them each
  // value goes out as text.
  SDKManager::PushAttributionEvent(VelquorSDK::VQ_Config::AF_INTERS_DISPLAYED);
  SDKManager::PushAttributionEvent("af_custom", {{"level", "3"}});
  const auto& sent = platform::AttributionClient::Instance().SentEvents();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "af_inters_displayed");
  EXPECT_TRUE(sent[0].params.empty());
  EXPECT_EQ(sent[1].params["level"], "3");
  EXPECT_TRUE(Logged("====> Velquor SDK: af_inters_displayed"));
}

TEST_F(Sdk, AFailingAttributionClientIsLoggedAndTheCallerGoesOn) {
  auto& client = platform::AttributionClient::Instance();
  // Two failures are scripted, one for each form of the call below. Neither may let the exception
  // reach its caller, and neither event may count as sent.
  client.ScriptEventFailure();
  client.ScriptEventFailure();
  EXPECT_NO_THROW(SDKManager::PushAttributionEvent("af_one"));
  EXPECT_NO_THROW(SDKManager::PushAttributionEvent("af_two", {{"k", "v"}}));
  EXPECT_TRUE(client.SentEvents().empty());
  // Each failed event must leave its own error line, so two calls give exactly two lines.
  int errors = 0;
  for (const auto& [level, message] : logs()) {
    if (level == engine::LogLevel::Error && message.find("Attribution event af_") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 2);
}

// Levels are padded to three digits, so 7 gives start_level_007. The range is 1 to 100, and the
// cases sit on both edges: 0 and 101 have no event.
TEST(TrackingEventNames, LevelsInThreeDigitsUpToAHundred) {
  struct Case {
    int level;
    const char* start;
    const char* win;
  } cases[] = {{1, "start_level_001", "win_level_001"},
               {7, "start_level_007", "win_level_007"},
               {42, "start_level_042", "win_level_042"},
               {100, "start_level_100", "win_level_100"},
               {101, nullptr, nullptr},
               {0, nullptr, nullptr}};
  for (const auto& c : cases) {
    auto start = TrackingEventNames::StartLevel(c.level);
    auto win = TrackingEventNames::WinLevel(c.level);
    // A null name in the table means that no event is expected for that level.
    EXPECT_EQ(start.has_value(), c.start != nullptr) << c.level;
    if (c.start) {
      EXPECT_EQ(*start, c.start);
    }
    if (c.win) {
      EXPECT_EQ(*win, c.win);
    }
  }
}

// The bucket is the level rounded up to a multiple of five: 6 and 10 both give 10, 11 gives 15. It
// ends at 35, so 36 has none. Milestones are single levels, here 7, 11, 16, 21 and 26; 6 and 31
// open a new bucket without being one.
TEST(TrackingEventNames, BucketsAndMilestones) {
  struct Case {
    int level;
    std::optional<int> bucket, milestone;
  } cases[] = {{1, 5, {}},   {5, 5, {}},   {6, 10, {}},  {7, 10, 7},   {10, 10, {}}, {11, 15, 11},
               {15, 15, {}}, {16, 20, 16}, {20, 20, {}}, {21, 25, 21}, {26, 30, 26}, {30, 30, {}},
               {31, 35, {}}, {35, 35, {}}, {36, {}, {}}, {40, {}, {}}};
  for (const auto& c : cases) {
    EXPECT_EQ(TrackingEventNames::LevelBucket(c.level), c.bucket) << c.level;
    EXPECT_EQ(TrackingEventNames::LevelMilestone(c.level), c.milestone) << c.level;
  }
}

TEST(TrackingEventNames, AdvertGrantsSendTheirSequences) {
  using V = std::vector<std::string>;
  // The grant event comes first, then the bucket, then the milestone. For 7 that is melee_10 and
  // melee_7. At 40 both are missing and only the grant event stays.
  EXPECT_EQ(TrackingEventNames::AdsFighterGrant("melee", 7), (V{"ev_ads_add_melee", "ev_ads_melee_10", "ev_ads_melee_7"}));
  EXPECT_EQ(TrackingEventNames::AdsFighterGrant("melee", 40), (V{"ev_ads_add_melee"}));
  EXPECT_EQ(TrackingEventNames::AdsFighterGrant("range", 3), (V{"ev_ads_add_range", "ev_ads_range_5"}));
  // Secret boxes add a milestone but no bucket: 11 is a milestone, 12 is not.
  EXPECT_EQ(TrackingEventNames::AdsSecretBox(11), (V{"add_secret_box", "ev_ads_secret_11"}));
  EXPECT_EQ(TrackingEventNames::AdsSecretBox(12), (V{"add_secret_box"}));
  // For chests the milestone event stands before the general one, the other way round from the
  // secret box.
  EXPECT_EQ(TrackingEventNames::AdsChest(26), (V{"ev_ads_chest_26", "ev_ads_open_chest"}));
  EXPECT_EQ(TrackingEventNames::AdsChest(27), (V{"ev_ads_open_chest"}));
  // The first number names the event that is sent in both cases. The second adds an event at 20
  // but not at 21.
  EXPECT_EQ(TrackingEventNames::FirstGemSummon(104, 20), (V{"ev_first_snorklet_104", "ev_gem_first_snorklet_20"}));
  EXPECT_EQ(TrackingEventNames::FirstGemSummon(3, 21), (V{"ev_first_snorklet_3"}));
  EXPECT_EQ(TrackingEventNames::Merge(5), "ev_merge_snorklet_5");
  EXPECT_EQ(TrackingEventNames::Merge(110), "ev_merge_snorklet_110");
  // Some numbers have no merge event at all. 104 is one of them, although a first summon of 104
  // does send an event.
  EXPECT_EQ(TrackingEventNames::Merge(4), std::nullopt);
  EXPECT_EQ(TrackingEventNames::Merge(104), std::nullopt);
}

}  // namespace
