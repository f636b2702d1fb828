// A preference file that cannot be used is kept aside and the game starts
// from fresh preferences instead of failing; a file that is only busy, in
// use or out of reach is never touched.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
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

// The copies moved aside from `file`: "<name>.<reason>-<stamp>[-n]".
std::vector<fs::path> Aside(const fs::path& file, const std::string& reason) {
  std::vector<fs::path> found;
  const std::string prefix = file.filename().string() + "." + reason + "-";
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-journal") == std::string::npos) found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Errors logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    Log::SetSink([this](LogLevel level, const std::string& message) {
      if (level == LogLevel::Error) errors.push_back(message);
    });
  }
  ~ErrorLog() { Log::SetSink(nullptr); }
  std::vector<std::string> errors;
};

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

const DamageCase kDamages[] = {
    {"text instead of a database", [](const fs::path& f) { WriteFile(f, std::string(5000, 'x')); }},
    {"a damaged page",
     [](const fs::path& f) {
       WriteRealStore(f);
       std::string bytes = ReadFile(f);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       bytes.replace(4096, 4096, std::string(4096, '\xff'));
       WriteFile(f, bytes);
     }},
    {"cut short",
     [](const fs::path& f) {
       WriteRealStore(f);
       std::string bytes = ReadFile(f);
       WriteFile(f, bytes.substr(0, bytes.size() / 2 + 100));
     }},
    {"another program's table", [](const fs::path& f) { RunSql(f, "CREATE TABLE preferences (a, b)"); }},
    {"read-only, and no table of ours",
     [](const fs::path& f) {
       RunSql(f, "PRAGMA user_version = 7");
       std::string bytes = ReadFile(f);
       bytes[18] = 3;  // the file format's write version
       WriteFile(f, bytes);
     }},
    {"a schema format SQLite does not know",
     [](const fs::path& f) {
       WriteRealStore(f);
       std::string bytes = ReadFile(f);
       bytes[47] = '\xfc';  // the last byte of the schema format number
       WriteFile(f, bytes);
     }},
    {"a stale journal beside garbage",
     [](const fs::path& f) {
       WriteFile(f, std::string(5000, 'x'));
       WriteFile(f.string() + "-journal", std::string(600, 'j'));
     }},
};

TEST(PreferenceRecoveryTest, ADamagedFileIsKeptUnderATimeStampedNameAndReplaced) {
  for (const DamageCase& c : kDamages) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const fs::path file = folder / "preferences.sqlite";
    c.damage(file);
    const std::string before = ReadFile(file);

    std::unique_ptr<PreferenceStore> store;
    {
      ErrorLog log;
      store = PreferenceStore::Open(file);
      ASSERT_EQ(log.errors.size(), 1u);
      const std::vector<fs::path> aside = Aside(file, "corrupt");
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_NE(log.errors[0].find(aside[0].string()), std::string::npos) << log.errors[0];
      EXPECT_EQ(ReadFile(aside[0]), before);
      // A journal belongs to the old file, never to the fresh one.
      EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    }
    ASSERT_NE(store, nullptr);
    store->SetInt("level", 5);
    EXPECT_TRUE(store->Flush());
    store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("level"), 5);
  }
}

// A key changed in its table row but not in the key index (damage the
// fuzzer found): SQLite's quick check passes and every row can be read, but
// a write of that key would fail, every time. What the file holds goes on
// in a fresh file.
TEST(PreferenceRecoveryTest, WhatADamagedFileStillHoldsGoesOnInAFreshOne) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  {
    auto store = PreferenceStore::Open(file);
    store->SetInt("level", 12);
    store->SetInt("play_music", 1);
    store->SetString("new_game_data", "{\"level\": 12}");
  }
  int tablePage = 0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr);
    if (sqlite3_step(stmt) == SQLITE_ROW) tablePage = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  ASSERT_GT(tablePage, 1);
  std::string bytes = ReadFile(file);
  const size_t pageStart = static_cast<size_t>(tablePage - 1) * 4096;
  const size_t key = bytes.find("play_music", pageStart);
  ASSERT_LT(key, pageStart + 4096);
  bytes[key + 8] = 'z';  // "play_muzic" in the row; the index still says "play_music"
  WriteFile(file, bytes);

  std::unique_ptr<PreferenceStore> store;
  {
    ErrorLog log;
    store = PreferenceStore::Open(file);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("3 entries that could be read were copied"), std::string::npos) << log.errors[0];
    const std::vector<fs::path> aside = Aside(file, "corrupt");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bytes);
  }
  EXPECT_EQ(store->GetInt("level"), 12);
  store->SetInt("play_music", 0);
  EXPECT_TRUE(store->Flush());
  store = PreferenceStore::Open(file);
  EXPECT_EQ(store->GetInt("play_music", -1), 0);
  EXPECT_EQ(store->GetString("new_game_data"), "{\"level\": 12}");
}

TEST(PreferenceRecoveryTest, AnEmptyFileIsSimplyANewDatabase) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  WriteFile(file, "");
  ErrorLog log;
  auto store = PreferenceStore::Open(file);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_TRUE(Aside(file, "corrupt").empty());
  store->SetInt("level", 2);
  EXPECT_TRUE(store->Flush());
}

// Each damaged file gets a copy of its own, and nothing that was set aside
// before, file or folder, is removed or replaced.
TEST(PreferenceRecoveryTest, NoEarlierCopyIsEverRemoved) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  const fs::path oldFolder = folder / "preferences.sqlite.corrupt";
  fs::create_directories(oldFolder / "inside");
  WriteFile(oldFolder / "inside" / "saved", "kept");
  Log::SetEnabled(false);
  for (const char* garbage : {"first", "second", "third"}) {
    WriteFile(file, std::string(5000, garbage[0]));
    PreferenceStore::Open(file);
  }
  Log::SetEnabled(true);
  const std::vector<fs::path> aside = Aside(file, "corrupt");
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> contents;
  for (const fs::path& copy : aside) contents.push_back(ReadFile(copy).substr(0, 1));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"f", "s", "t"}));
  EXPECT_EQ(ReadFile(oldFolder / "inside" / "saved"), "kept");
}

// A file that another program holds locked is the player's data, not
// damage: it is waited for, and left exactly as it is when the lock stays.
TEST(PreferenceRecoveryTest, ALockedFileIsWaitedForAndNeverMovedAside) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  WriteRealStore(file);
  const std::string before = ReadFile(file);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    ErrorLog log;
    auto store = PreferenceStore::Open(file, std::chrono::milliseconds(50));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("left untouched"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("will not be saved"), std::string::npos) << log.errors[0];
    store->SetInt("level", 9);
    EXPECT_TRUE(store->Flush());  // into memory: no error per save
    EXPECT_EQ(log.errors.size(), 1u);
  }
  EXPECT_TRUE(Aside(file, "corrupt").empty());

  // Released while the next start waits: it reads everything.
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  });
  ErrorLog log;
  auto store = PreferenceStore::Open(file);
  release.join();
  sqlite3_close(other);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(store->GetString("key499"), std::string(100, 'v'));
  store.reset();
  EXPECT_EQ(ReadFile(file), before);
}

// SQLite reads a file whose header says it needs a newer writer, but will
// not write it: the player's entries move into a fresh file and saving goes
// on; the old file is kept.
TEST(PreferenceRecoveryTest, AFileThatOpensReadOnlyIsCopiedIntoAFreshOne) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  WriteRealStore(file);
  std::string bytes = ReadFile(file);
  bytes[18] = 3;  // the file format's write version
  WriteFile(file, bytes);

  std::unique_ptr<PreferenceStore> store;
  {
    ErrorLog log;
    store = PreferenceStore::Open(file);
    ASSERT_EQ(log.errors.size(), 1u);
    const std::vector<fs::path> aside = Aside(file, "readonly");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(log.errors[0].find(aside[0].string()), std::string::npos) << log.errors[0];
    EXPECT_EQ(ReadFile(aside[0]), bytes);
  }
  EXPECT_EQ(store->GetString("key7"), std::string(100, 'v'));
  store->SetInt("level", 6);
  EXPECT_TRUE(store->Flush());
  store = PreferenceStore::Open(file);
  EXPECT_EQ(store->GetInt("level"), 6);
  EXPECT_EQ(store->GetString("key499"), std::string(100, 'v'));
}

// Something in the file's place that is no file is left alone; the run
// goes on in memory and says so once.
TEST(PreferenceRecoveryTest, AFolderInItsPlaceIsLeftAloneAndTheRunSaysOnceThatNothingIsSaved) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  fs::create_directories(file / "inside");
  WriteFile(file / "inside" / "saved", "kept");
  ErrorLog log;
  auto store = PreferenceStore::Open(file);
  for (int i = 0; i < 3; ++i) {
    store->SetInt("level", i);
    EXPECT_TRUE(store->Flush());
  }
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("will not be saved"), std::string::npos) << log.errors[0];
  EXPECT_EQ(ReadFile(file / "inside" / "saved"), "kept");
  EXPECT_TRUE(Aside(file, "corrupt").empty());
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

// Runs `body` in a child process as a user who may not write the folder
// (root writes anywhere, so a root run switches to "nobody"). The child's
// answer is empty when all went well.
std::string RunWithoutWriteAccess(const fs::path& folder, const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string answer;
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
      answer = "skip";
    } else {
      answer = body();
    }
    if (write(fds[1], answer.data(), answer.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer += " (the child did not end cleanly)";
  return answer;
}

TEST(PreferenceRecoveryTest, WhenNothingCanBeWrittenTheRunSaysSoOnceAndKeepsWhatItRead) {
  test::TempFolder folder;
  const fs::path file = folder / "preferences.sqlite";
  WriteRealStore(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const std::string answer = RunWithoutWriteAccess(folder.path(), [&]() -> std::string {
    ErrorLog log;
    auto store = PreferenceStore::Open(file);
    for (int i = 0; i < 3; ++i) {
      store->SetInt("level", i);
      if (!store->Flush()) return "a flush failed";
    }
    if (log.errors.size() != 1) return std::to_string(log.errors.size()) + " errors logged";
    if (log.errors[0].find("can be read but not written") == std::string::npos) return "said: " + log.errors[0];
    if (store->GetString("key3") != std::string(100, 'v')) return "the stored entries were not read";
    return "";
  });
  fs::permissions(folder.path(), fs::perms::owner_all);
  if (answer == "skip") GTEST_SKIP() << "cannot run as a user without write access";
  EXPECT_EQ(answer, "");
  EXPECT_TRUE(Aside(file, "readonly").empty());
}

}  // namespace
}  // namespace engine
