// A preference file that cannot be used is moved aside and the game starts
// from fresh preferences instead of failing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

void WriteRealStore(const fs::path& file) {
  auto store = PreferenceStore::Open(file);
  for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  store->Flush();
}

void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  bool movedAside;
};

const DamageCase kDamages[] = {
    {"text instead of a database", [](const fs::path& f) { WriteFile(f, std::string(5000, 'x')); }, true},
    {"a damaged page",
     [](const fs::path& f) {
       WriteRealStore(f);
       std::string bytes = ReadFile(f);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       bytes.replace(4096, 4096, std::string(4096, '\xff'));
       WriteFile(f, bytes);
     },
     true},
    {"cut short",
     [](const fs::path& f) {
       WriteRealStore(f);
       std::string bytes = ReadFile(f);
       WriteFile(f, bytes.substr(0, bytes.size() / 2 + 100));
     },
     true},
    {"another program's table", [](const fs::path& f) { RunSql(f, "CREATE TABLE preferences (a, b)"); }, true},
    {"a stale journal beside garbage",
     [](const fs::path& f) {
       WriteFile(f, std::string(5000, 'x'));
       WriteFile(f.string() + "-journal", std::string(600, 'j'));
     },
     true},
    {"a folder in its place", [](const fs::path& f) { fs::create_directories(f / "inside"); }, true},
    {"an empty file is simply new", [](const fs::path& f) { WriteFile(f, ""); }, false},
};

TEST(PreferenceRecoveryTest, AnUnusableFileIsMovedAsideAndReplaced) {
  for (const DamageCase& c : kDamages) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder / "preferences.sqlite";
    const fs::path aside = folder / "preferences.sqlite.corrupt";
    c.damage(file);
    const bool wasFile = fs::is_regular_file(file);
    const std::string before = wasFile ? ReadFile(file) : "";

    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) errors.push_back(message);
    });
    auto store = PreferenceStore::Open(file);
    Log::SetSink(nullptr);

    ASSERT_NE(store, nullptr);
    if (c.movedAside) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find(aside.string()), std::string::npos) << errors[0];
      EXPECT_TRUE(fs::exists(aside));
      if (wasFile) {
        EXPECT_EQ(ReadFile(aside), before);
      }
      EXPECT_FALSE(fs::exists(file.string() + "-journal")) << "a stale journal was left beside the new file";
    } else {
      EXPECT_TRUE(errors.empty());
      EXPECT_FALSE(fs::exists(aside));
    }
    EXPECT_FALSE(store->HasKey("key1"));

    store->SetInt("level", 5);
    EXPECT_TRUE(store->Flush());
    store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("level"), 5);
  }
}

TEST(PreferenceRecoveryTest, AnUnwritablePlaceFallsBackToMemory) {
  test::TempFolder folder;
  // A file where the folder should be: neither the folder nor the database
  // can be made.
  const fs::path blocker = folder / "blocker";
  WriteFile(blocker, "x");
  Log::SetEnabled(false);
  auto store = PreferenceStore::Open(blocker / "preferences.sqlite");
  Log::SetEnabled(true);
  ASSERT_NE(store, nullptr);
  store->SetInt("level", 2);
  EXPECT_EQ(store->GetInt("level"), 2);
  EXPECT_EQ(ReadFile(blocker), "x");
}

}  // namespace
}  // namespace engine
