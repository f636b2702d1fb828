/*
 * Checks that preferences keep their type and exact value in memory, across a flush and after the
 * file is opened again. The fixture gives a test its own folder and an open store, and Reopen
 * stands in for a restart of the game. One table drives the type rules, while the other tests
 * cover float bits, deletions, unusual keys and missing folders. A second SQLite connection holds
 * a lock to make a flush fail, which shows that pending changes survive until a later flush. The
 * last test uses a store with no file.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // Closing comes first because it flushes pending changes. Assigning the new store directly would
  // run Open while the old one was still alive, and so read the file before that last write.
  void Reopen() {
    store.reset();
    store = PreferenceStore::Open(file);
  }

  // The order of these members matters: file is built from folder and store from file. Destruction
  // runs the other way, so the store closes before its folder object goes.
  test::TempFolder folder;
  std::filesystem::path file = folder / "preferences.sqlite";
  std::unique_ptr<PreferenceStore> store = PreferenceStore::Open(file);
};

// What each getter returns for the key "k" after some writes, read with the
// defaults -7, -7.5 and "none". The key "other" is never touched.
struct TypeCase {
  const char* name;
  std::function<void(PreferenceStore&)> write;
  // HasKey is true for a key of whatever type, even where two of the three getters return their
  // defaults.
  bool has;
  int32_t asInt;
  float asFloat;
  std::string asString;
};

// A getter returns the stored value only when the type matches; nothing is converted. The string
// "5" therefore reads as -7 through GetInt, and SetFloat after SetInt leaves no int behind. Zero
// and the empty string are real values, which is why the test passes defaults that differ from
// them.
const TypeCase kTypeCases[] = {
    {"missing", [](PreferenceStore&) {}, false, -7, -7.5f, "none"},
    {"int", [](PreferenceStore& s) { s.SetInt("k", 5); }, true, 5, -7.5f, "none"},
    {"int zero is not the default", [](PreferenceStore& s) { s.SetInt("k", 0); }, true, 0, -7.5f, "none"},
    {"int lowest", [](PreferenceStore& s) { s.SetInt("k", INT32_MIN); }, true, INT32_MIN, -7.5f, "none"},
    {"float", [](PreferenceStore& s) { s.SetFloat("k", 0.1f); }, true, -7, 0.1f, "none"},
    {"float largest", [](PreferenceStore& s) { s.SetFloat("k", std::numeric_limits<float>::max()); }, true, -7,
     std::numeric_limits<float>::max(), "none"},
    {"float subnormal", [](PreferenceStore& s) { s.SetFloat("k", std::numeric_limits<float>::denorm_min()); },
     true, -7, std::numeric_limits<float>::denorm_min(), "none"},
    {"string holding a number", [](PreferenceStore& s) { s.SetString("k", "5"); }, true, -7, -7.5f, "5"},
    {"empty string", [](PreferenceStore& s) { s.SetString("k", ""); }, true, -7, -7.5f, ""},
    {"int replaced by float",
     [](PreferenceStore& s) {
       s.SetInt("k", 1);
       s.SetFloat("k", 2.5f);
     },
     true, -7, 2.5f, "none"},
    {"float replaced by string",
     [](PreferenceStore& s) {
       s.SetFloat("k", 2.5f);
       s.SetString("k", "x");
     },
     true, -7, -7.5f, "x"},
    {"string replaced by int",
     [](PreferenceStore& s) {
       s.SetString("k", "x");
       s.SetInt("k", 3);
     },
     true, 3, -7.5f, "none"},
    {"deleted",
     [](PreferenceStore& s) {
       s.SetInt("k", 1);
       s.DeleteKey("k");
     },
     false, -7, -7.5f, "none"},
    {"deleted then set again",
     [](PreferenceStore& s) {
       s.SetInt("k", 1);
       s.DeleteKey("k");
       s.SetString("k", "back");
     },
     true, -7, -7.5f, "back"},
};

TEST_F(PreferenceStoreTest, TypesAndDefaultsReadTheSameBeforeAndAfterARestart) {
  for (const TypeCase& c : kTypeCases) {
    SCOPED_TRACE(c.name);
    // The cases share one store. Flushing a clean state with only "other" in it means that the
    // case's own writes are all that is pending afterwards.
    store->DeleteAll();
    store->SetInt("other", 42);
    ASSERT_TRUE(store->Flush());
    c.write(*store);
    // The first pass reads changes not yet flushed; the second flushes them, reopens the file and
    // expects the same answers.
    for (bool reopened : {false, true}) {
      SCOPED_TRACE(reopened ? "after reopening" : "before flushing");
      if (reopened) {
        ASSERT_TRUE(store->Flush());
        Reopen();
      }
      EXPECT_EQ(store->HasKey("k"), c.has);
      EXPECT_EQ(store->GetInt("k", -7), c.asInt);
      EXPECT_EQ(store->GetFloat("k", -7.5f), c.asFloat);
      EXPECT_EQ(store->GetString("k", "none"), c.asString);
      EXPECT_EQ(store->GetInt("other"), 42);
    }
  }
}

TEST_F(PreferenceStoreTest, EveryFloatSurvivesARestartBitForBit) {
  // NaN never equals itself and -0.0f equals 0.0f, so the check below compares bit patterns
  // instead of values.
  const float floats[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), -0.0f, 1.7777778f};
  auto key = [](size_t i) { return std::string("f").append(std::to_string(i)); };
  for (size_t i = 0; i < std::size(floats); ++i) store->SetFloat(key(i), floats[i]);
  ASSERT_TRUE(store->Flush());
  Reopen();
  for (size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat(key(i))), std::bit_cast<uint32_t>(floats[i]))
        << i;
  }
}

TEST_F(PreferenceStoreTest, GettersDefaultToZeroAndEmpty) {
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(PreferenceStoreTest, FlushedValuesSurviveARestart) {
  store->SetInt("app_open_count", 3);
  store->SetFloat("volume", 0.75f);
  store->SetString("new_game_data", R"({"level":4})");
  ASSERT_TRUE(store->Flush());
  Reopen();
  EXPECT_EQ(store->GetInt("app_open_count"), 3);
  EXPECT_EQ(store->GetFloat("volume"), 0.75f);
  EXPECT_EQ(store->GetString("new_game_data"), R"({"level":4})");
}

TEST_F(PreferenceStoreTest, ClosingTheStoreFlushesWhatIsLeft) {
  // There is no Flush here on purpose: the value can reach the file only through the closing of
  // the store in Reopen.
  store->SetInt("app_new_game", 1);
  Reopen();
  EXPECT_EQ(store->GetInt("app_new_game"), 1);
}

TEST_F(PreferenceStoreTest, DeletesReachTheFile) {
  store->SetInt("kept", 1);
  store->SetInt("deleted", 2);
  ASSERT_TRUE(store->Flush());
  store->DeleteKey("deleted");
  // Deleting a key that doesn't exist must not make the next flush fail.
  store->DeleteKey("never there");
  ASSERT_TRUE(store->Flush());
  Reopen();
  EXPECT_TRUE(store->HasKey("kept"));
  EXPECT_FALSE(store->HasKey("deleted"));

  // Both changes go into one flush, and their order must hold: if the delete were applied last,
  // "after" would be lost too.
  store->DeleteAll();
  store->SetInt("after", 3);
  ASSERT_TRUE(store->Flush());
  Reopen();
  EXPECT_FALSE(store->HasKey("kept"));
  EXPECT_EQ(store->GetInt("after"), 3);
}

TEST_F(PreferenceStoreTest, ArbitraryKeysAndValuesRoundTrip) {
  // Each text serves as a key and inside a value. The SQL fragments would do damage if they were
  // pasted into a statement, and the empty string must work as a key. The explicit length 10 keeps
  // the NUL and the six characters behind it, where a plain literal would end at "nul".
  const std::vector<std::string> texts = {
      "",
      "it's",
      "\"quoted\"",
      "'); DROP TABLE preferences; --",
      "\" OR 1=1 --",
      "%_*?[]",
      "line\nbreak\ttab",
      std::string("nul\0inside", 10),
      "ünïcødé ключ 鍵 🎮",
      std::string(10000, 'k'),
  };
  for (const std::string& text : texts) store->SetString(text, "value:" + text);
  store->SetInt("witness", 7);
  ASSERT_TRUE(store->Flush());
  Reopen();
  for (const std::string& text : texts) {
    // The trace is cut to 40 bytes because one key is 10000 characters long.
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(store->GetString(text), "value:" + text);
  }
  EXPECT_EQ(store->GetInt("witness"), 7);
  // Had the key been cut at its NUL byte, it would be found under this name.
  EXPECT_FALSE(store->HasKey("nul"));
}

TEST_F(PreferenceStoreTest, AFailedFlushKeepsItsChangesForTheNextOne) {
  store = PreferenceStore::Open(file, std::chrono::milliseconds(50));  // a short wait for the lock below
  store->SetInt("level", 1);
  ASSERT_TRUE(store->Flush());

  // Another connection holds the file locked, so the flush cannot write.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // An exclusive transaction keeps other connections from writing until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  std::vector<std::string> errors;
  // The sink holds a reference to the local errors list, so it is removed right after the flush,
  // before an ASSERT can leave the test.
  Log::SetSink([&](LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) errors.push_back(message);
  });
  store->SetInt("level", 2);
  store->SetString("name", "after");
  EXPECT_FALSE(store->Flush());
  Log::SetSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("flush failed"), std::string::npos) << errors[0];
  // The failed flush doesn't roll back what the getters see: the new value 2 is returned while the
  // file still holds 1.
  EXPECT_EQ(store->GetInt("level"), 2);

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again before this flush, so the values read after reopening come from the
  // changes kept by the failed one.
  EXPECT_TRUE(store->Flush());
  Reopen();
  EXPECT_EQ(store->GetInt("level"), 2);
  EXPECT_EQ(store->GetString("name"), "after");
}

TEST_F(PreferenceStoreTest, OpenCreatesMissingFolders) {
  std::filesystem::path nested = folder / "a/b/c/preferences.sqlite";
  auto deep = PreferenceStore::Open(nested);
  // The regular-file check below shows that a, b and c were made and that the store didn't merely
  // go on in memory.
  deep->SetInt("x", 1);
  ASSERT_TRUE(deep->Flush());
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
}

TEST(PreferenceStoreInMemoryTest, KeepsValuesWithoutAFile) {
  auto memory = PreferenceStore::InMemory();
  memory->SetInt("a", 1);
  memory->SetString("b", "two");
  // Flush reports success although there is no file to write, so callers need no special case for
  // this kind of store.
  EXPECT_TRUE(memory->Flush());
  EXPECT_EQ(memory->GetInt("a"), 1);
  EXPECT_EQ(memory->GetString("b"), "two");
}

}  // namespace
}  // namespace engine
