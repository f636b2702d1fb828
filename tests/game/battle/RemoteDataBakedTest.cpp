/*
 * Feeds remote level text to RemoteDataBaked and checks which levels can be looked up afterwards.
 * Records are joined by "_", and a record has 16 comma-separated fields: the level number, then 15
 * cell ids. A test sets the text, calls UpdateRemoteConfigData, then reads the outcome through
 * FindLevel and the "total level" log line. The parsed levels outlive a call, so a test that needs
 * a fresh parse resets the runtime and installs its source again.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "RuntimeFixture.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/battle/RemoteDataBaked.h"

using Game::Battle::RemoteDataBaked;
using Game::Config::LevelConfig;

namespace {

class RemoteLevels : public testing_support::RuntimeTest {
 protected:
  // The source reads this at call time, so a test can change it between two updates without
  // installing a new source.
  std::string text;
  int reads = 0;
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Preferences::Bind(nullptr);
    RemoteDataBaked::SetRemoteStringSource([this](const std::string& key) {
      EXPECT_EQ(key, "level_data");
      ++reads;
      return text;
    });
  }
  // Searches the log backwards, so after several updates the newest total counts. The prefix
  // "total level " is 12 characters long, hence substr(12); -1 means no total was logged, which
  // differs from a logged 0.
  int StoredTotal() const {
    for (auto it = logs().rbegin(); it != logs().rend(); ++it) {
      if (it->second.rfind("total level ", 0) == 0) {
        EXPECT_EQ(it->first, engine::LogLevel::Error);
        return std::stoi(it->second.substr(12));
      }
    }
    return -1;
  }
  // A record of the given first fields, padded with empty cells to 16 fields.
  static std::string Fields(std::vector<std::string> first) {
    // Needs at least one entry. Fields({"5", "x"}) gives "5,x" followed by fourteen "-1" cells.
    std::string r = first[0];
    for (size_t i = 1; i < 16; ++i) r.append(",").append(i < first.size() ? first[i] : std::string("-1"));
    return r;
  }
  // The default id 0 is a valid fighter. A record holding nothing but -1 cells would be dropped,
  // so the padding alone would not do.
  static std::string Record(int level, int firstId = 0) {
    std::string r = std::to_string(level) + "," + std::to_string(firstId);
    for (int i = 1; i < 15; ++i) r += ",-1";
    return r;
  }
};

TEST_F(RemoteLevels, TheExampleRecordPlacesItsFighters) {
  // After level 12 the ids run in rows of five from y 5 down to y 3. The third id, 3, lands on (2,
  // 5), and the last, "+0", on (4, 3).
  text = " 12, -1,-1,3,-1,-1, -1,103,-1,103,-1, 0,-1,-1,-1,+0 \n";
  RemoteDataBaked::UpdateRemoteConfigData();
  LevelConfig::LevelData level;
  ASSERT_TRUE(RemoteDataBaked::FindLevel(12, level));
  EXPECT_EQ(level.Level(), 12);
  EXPECT_EQ(level.Coin(), 0);
  ASSERT_EQ(level.CellDatas().size(), 15u);
  std::vector<LevelConfig::LevelCellData> fighters;
  for (const auto& cell : level.CellDatas()) {
    if (cell.id >= 0) fighters.push_back(cell);
  }
  EXPECT_EQ(fighters, (std::vector<LevelConfig::LevelCellData>{{2, 5, 3}, {1, 4, 103}, {3, 4, 103}, {0, 3, 0},
                                                               {4, 3, 0}}));
  EXPECT_EQ(level.CellDatas()[0], LevelConfig::LevelCellData(0, 5, -1));
  EXPECT_FALSE(RemoteDataBaked::FindLevel(11, level));  // no wrap-around
  EXPECT_EQ(StoredTotal(), 1);
}

TEST_F(RemoteLevels, MalformedRecordsAreSkippedAndTheRestStored) {
  struct Case {
    std::string name, text;
    // Levels that must be found; their count must equal the logged total. An id such as 11, 99,
    // 111 or 1000 is no fighter, so a record with nothing else stores nothing.
    std::vector<int> stored;
  } cases[] = {
      {"two fields", Record(1) + "_3,4", {1}},
      {"empty record", Record(1) + "__" + Record(2), {1, 2}},
      {"trailing separator", Record(1) + "_", {1}},
      {"not a number", Fields({"5", "x"}) + "_" + Record(6), {6}},
      {"seventeen fields", Record(1) + ",-1_" + Record(2), {2}},
      {"out of range", Fields({"2147483648", "0"}) + "_" + Record(4), {4}},
      {"extreme values in range", Fields({"2147483647", "-2147483648", "0"}), {2147483647}},
      {"signs and blanks", Fields({" +8 ", " -1 ", "\t100"}), {8}},
      {"inner blank", Fields({"9", "1 0"}), {}},
      {"decimal point", Fields({"9", "1.0"}), {}},
      {"no valid fighter", Fields({"9", "-1", "11", "99", "111", "1000"}), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + ": " + c.text);
    // Clears the levels the previous case stored, which would otherwise keep this text from being
    // parsed. The source goes too and is set again below.
    engine::Runtime::Reset();
    RemoteDataBaked::SetRemoteStringSource([&](const std::string&) { return c.text; });
    RemoteDataBaked::UpdateRemoteConfigData();
    LevelConfig::LevelData level;
    for (int n : c.stored) EXPECT_TRUE(RemoteDataBaked::FindLevel(n, level)) << n;
    EXPECT_EQ(StoredTotal(), static_cast<int>(c.stored.size()));
  }
}

TEST_F(RemoteLevels, TheLastRecordOfALevelWins) {
  text = Record(7, 3) + "_" + Record(7, 105);
  RemoteDataBaked::UpdateRemoteConfigData();
  LevelConfig::LevelData level;
  ASSERT_TRUE(RemoteDataBaked::FindLevel(7, level));
  // The total counts levels, not records: two records for level 7 give 1, with the later id 105
  // kept.
  EXPECT_EQ(level.CellDatas()[0].id, 105);
  EXPECT_EQ(StoredTotal(), 1);
}

TEST_F(RemoteLevels, ParsesOnceItHasStoredALevel) {
  text = Record(1) + "_1,2";
  RemoteDataBaked::UpdateRemoteConfigData();
  EXPECT_EQ(StoredTotal(), 1);
  // One stored level is enough to close the cache, even with a malformed record beside it. The new
  // text must therefore go unread: no second read, no new log line, no level 2.
  text = Record(2);
  const size_t logged = logs().size();
  RemoteDataBaked::UpdateRemoteConfigData();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(logs().size(), logged);
  LevelConfig::LevelData level;
  EXPECT_FALSE(RemoteDataBaked::FindLevel(2, level));
}

TEST_F(RemoteLevels, NothingUsableLeavesTheCacheOpenForALaterCall) {
  text = "";
  RemoteDataBaked::UpdateRemoteConfigData();
  EXPECT_EQ(StoredTotal(), -1);  // an empty text stops before parsing
  // This text is parsed but yields no level, so a total of 0 is logged and the next call still
  // asks the source.
  text = "garbage";
  RemoteDataBaked::UpdateRemoteConfigData();
  EXPECT_EQ(StoredTotal(), 0);
  text = Record(3);
  RemoteDataBaked::UpdateRemoteConfigData();
  LevelConfig::LevelData level;
  EXPECT_TRUE(RemoteDataBaked::FindLevel(3, level));
  EXPECT_EQ(reads, 3);
}

TEST_F(RemoteLevels, WithoutTheSdkTheStoredPreferenceIsRead) {
  // Removes the source installed by SetUp, so the update falls back to the preference under the
  // same key.
  engine::Runtime::Reset();
  engine::Preferences::SetString("level_data", Record(4));
  RemoteDataBaked::UpdateRemoteConfigData();
  LevelConfig::LevelData level;
  EXPECT_TRUE(RemoteDataBaked::FindLevel(4, level));
}

TEST_F(RemoteLevels, ArbitraryTextNeverBreaksTheParser) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 random(20240611);
  const std::string alphabet = "0123456789-+,_ \t\n1x.";
  for (int round = 0; round < 3000; ++round) {
    engine::Runtime::Reset();
    std::string noise;
    const int length = std::uniform_int_distribution<int>(0, 120)(random);
    for (int i = 0; i < length; ++i) {
      // About one character in eight is an arbitrary byte, zero included; the others come from the
      // characters records are made of, to get past the first checks more often.
      noise += random() % 8 == 0 ? static_cast<char>(random() % 256)
                                 : alphabet[random() % alphabet.size()];
    }
    RemoteDataBaked::SetRemoteStringSource([&](const std::string&) { return noise; });
    RemoteDataBaked::UpdateRemoteConfigData();
    LevelConfig::LevelData level;
    for (int n = -2; n < 12; ++n) {
      if (RemoteDataBaked::FindLevel(n, level)) {
        ASSERT_EQ(level.CellDatas().size(), 15u) << noise;
        ASSERT_EQ(level.Level(), n);
      }
    }
  }
}

}  // namespace
