/*
 * Loads small JSON configs through the config manager and looks them up again by type. Load pairs
 * its type list with its path list by position and works over several frames, so the tests step
 * the headless backend until the task completes and then read its result or error. The two config
 * types count their hooks, which shows when parsing, the import hook and mapping ran. The failure
 * tests check both the message and which configs can still be fetched afterwards.
 */
#include "framework/core/KitConfigManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "AssetsFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/storage/Json.h"

using engine::HeadlessBackend;
using KIT::KitConfigManager;

namespace config_test {

// The default members matter: a row written without a name, as in the duplicate id test, still
// parses.
struct Row {
  int id = 0;
  std::string name;
};
MF_JSON_RECORD(Row, id, name)

// A config as the game's are made: rows from JSON, a lookup table by id.
class RowsConfig : public KIT::KitBaseConfig {
 public:
  std::vector<Row> rows;
  // Holds the number of rows seen by the import hook, so 2 for the Rows file proves that the hook
  // ran after parsing.
  int imported = 0;
  int mapped = 0;
  std::unordered_map<int, std::string> names;

  bool FromJson(std::string_view text, std::string& error) override {
    // OtherConfig inherits this, and *this is a RowsConfig here, so both types are read through
    // the one record declared below.
    return engine::Json::FromJsonOverwrite(text, *this, &error);
  }
  void OnPostImported() override { imported = static_cast<int>(rows.size()); }
  void OnMapValue() override {
    ++mapped;
    names.clear();
    for (const Row& row : rows) {
      // emplace returns false for an id already in the table. Rows 3 and 3 throw "id 3 twice" on
      // the second one, which must fail the whole load.
      if (!names.emplace(row.id, row.name).second) throw std::runtime_error("id " + std::to_string(row.id) + " twice");
    }
  }
};
// Lists rows alone, so the counters and the lookup table are not filled from the JSON.
MF_JSON_RECORD(RowsConfig, rows)

class OtherConfig : public RowsConfig {};

}  // namespace config_test

namespace {

using config_test::OtherConfig;
using config_test::RowsConfig;

class ConfigLoading : public core_test::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    WriteAsset("Configs/Rows.json", R"({"rows": [{"id": 1, "name": "one"}, {"id": 2, "name": "two"}]})");
    WriteAsset("Configs/Other.json", R"({"rows": [{"id": 7, "name": "seven"}]})");
  }
  // Returns the lookup's error text, or "found" when the config is there, so an unexpected hit
  // shows up as a plain text mismatch.
  template <class T>
  static std::string MissMessage() {
    try {
      KitConfigManager::Get<T>();
    } catch (const KIT::TypeLoadError& e) {
      return e.what();
    }
    return "found";
  }
  // Result() throws the error a failed task holds. Call this once the task has completed.
  static std::string ErrorOf(const engine::Task<>& task) {
    try {
      task.Result();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "no error";
  }
};

TEST_F(ConfigLoading, LoadsEachPathAsItsTypeAndMapsItOnce) {
  auto task = KitConfigManager::Load<RowsConfig, OtherConfig>({"Configs/Rows", "Configs/Other"});
  ASSERT_TRUE(HeadlessBackend::StepUntil([&] { return task.IsCompleted(); }, 10));
  // Throws if the load failed, which ends the test here with the real cause instead of a later
  // failed lookup.
  task.Result();
  auto rows = KitConfigManager::Get<RowsConfig>();
  auto other = KitConfigManager::Get<OtherConfig>();
  EXPECT_EQ(rows->names.at(2), "two");
  EXPECT_EQ(rows->imported, 2);
  EXPECT_EQ(rows->mapped, 1);
  EXPECT_EQ(other->names.at(7), "seven");
  EXPECT_EQ(other->mapped, 1);
}

TEST_F(ConfigLoading, CompletesOneFrameAfterTheLastLoad) {
  auto task = KitConfigManager::Load<RowsConfig, OtherConfig>({"Configs/Rows", "Configs/Other"});
  int framesUntilBoth = 0;
  while (true) {
    HeadlessBackend::Step();
    ++framesUntilBoth;
    bool both = true;
    try {
      // OtherConfig is last in the list, so once it can be fetched both configs are in place. The
      // lookup is the probe because the task itself is not complete yet.
      KitConfigManager::Get<OtherConfig>();
    } catch (const KIT::TypeLoadError&) {
      both = false;
    }
    if (both) break;
    // Ends the loop with a failure if the config never arrives.
    ASSERT_LT(framesUntilBoth, 10);
  }
  EXPECT_FALSE(task.IsCompleted());
  HeadlessBackend::Step();
  EXPECT_TRUE(task.IsCompleted());
}

TEST_F(ConfigLoading, AMissingPathFailsTheLoadAndKeepsTheEarlierConfigs) {
  auto task = KitConfigManager::Load<RowsConfig, OtherConfig>({"Configs/Rows", "Configs/Missing"});
  ASSERT_TRUE(HeadlessBackend::StepUntil([&] { return task.IsCompleted(); }, 10));
  EXPECT_EQ(ErrorOf(task), "Error load async Object type engine::TextAsset at: Resources/Configs/Missing");
  // The first config was stored before the second path failed, and the failure does not take it
  // back.
  EXPECT_EQ(KitConfigManager::Get<RowsConfig>()->rows.size(), 2u);
  EXPECT_EQ(MissMessage<OtherConfig>(), "Unload config by type config_test::OtherConfig");
}

TEST_F(ConfigLoading, ASecondConfigOfOneTypeFailsTheLoad) {
  // The second path is parsed as RowsConfig again and collides with the first. OtherConfig comes
  // after the collision and is not loaded, so a failure ends the rest of the list.
  auto task = KitConfigManager::Load<RowsConfig, RowsConfig, OtherConfig>(
      {"Configs/Rows", "Configs/Other", "Configs/Other"});
  ASSERT_TRUE(HeadlessBackend::StepUntil([&] { return task.IsCompleted(); }, 10));
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_EQ(ErrorOf(task), "An item with the same key has already been added. Key: config_test::RowsConfig");
  EXPECT_EQ(KitConfigManager::Get<RowsConfig>()->names.at(1), "one");  // the first stays
  EXPECT_EQ(MissMessage<OtherConfig>(), "Unload config by type config_test::OtherConfig");
}

TEST_F(ConfigLoading, AMappingErrorFailsTheLoad) {
  WriteAsset("Configs/Twice.json", R"({"rows": [{"id": 3}, {"id": 3}]})");
  auto task = KitConfigManager::Load<RowsConfig>({"Configs/Twice"});
  ASSERT_TRUE(HeadlessBackend::StepUntil([&] { return task.IsCompleted(); }, 10));
  EXPECT_EQ(ErrorOf(task), "id 3 twice");
  // A config whose mapping throws does not become available.
  EXPECT_EQ(MissMessage<RowsConfig>(), "Unload config by type config_test::RowsConfig");
}

TEST_F(ConfigLoading, ATextThatIsNoConfigOfItsTypeIsLoggedAndSkipped) {
  // The id is text where a number is expected. Unlike a missing file or a mapping error, this does
  // not fail the task, and the next config still loads.
  WriteAsset("Configs/Broken.json", R"({"rows": [{"id": "one"}]})");
  auto task = KitConfigManager::Load<RowsConfig, OtherConfig>({"Configs/Broken", "Configs/Other"});
  ASSERT_TRUE(HeadlessBackend::StepUntil([&] { return task.IsCompleted(); }, 10));
  task.Result();
  // The error line is exactly the loader's; why it failed follows as a warning.
  const auto error = std::find_if(logs().begin(), logs().end(),
                                  [](const auto& line) { return line.first == engine::LogLevel::Error; });
  ASSERT_NE(error, logs().end());
  EXPECT_EQ(error->second, "Error parse to KIT::IConfig from: Configs/Broken");
  ASSERT_NE(std::next(error), logs().end());
  EXPECT_EQ(std::next(error)->first, engine::LogLevel::Warning);
  EXPECT_TRUE(Logged("Configs/Broken is no config_test::RowsConfig: member \"rows[0].id\""));
  EXPECT_EQ(MissMessage<RowsConfig>(), "Unload config by type config_test::RowsConfig");
  EXPECT_EQ(KitConfigManager::Get<OtherConfig>()->rows.size(), 1u);
}

TEST_F(ConfigLoading, GetMissesBeforeAnyLoadForBaseTypesAndAfterANewLoad) {
  EXPECT_EQ(MissMessage<RowsConfig>(), "Unload config by type config_test::RowsConfig");
  auto first = KitConfigManager::Load<OtherConfig>({"Configs/Other"});
  ASSERT_TRUE(HeadlessBackend::StepUntil([&] { return first.IsCompleted(); }, 10));
  // Keyed by the concrete type: the base of OtherConfig misses.
  EXPECT_EQ(MissMessage<RowsConfig>(), "Unload config by type config_test::RowsConfig");
  auto second = KitConfigManager::Load<RowsConfig>({"Configs/Rows"});
  // No frame has been stepped since the second Load, so the call itself drops the earlier configs,
  // before its own have arrived.
  EXPECT_EQ(MissMessage<OtherConfig>(), "Unload config by type config_test::OtherConfig");
}

}  // namespace
