// A process killed while it changes or flushes its preferences leaves the
// file holding exactly its last completed flush.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {
namespace {

constexpr int kBulk = 2000;

std::string BulkKey(int i) { return "bulk_" + std::to_string(i); }
std::string BulkValue(int generation) { return std::string(200, char('a' + generation % 26)) + std::to_string(generation); }

// Runs `body` in a child process that never returns to the test runner.
pid_t RunChild(const std::function<void()>& body) {
  pid_t pid = fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

void ExpectKilled(pid_t pid) {
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// The state every child flushes first.
void WriteFirstState(PreferenceStore& store) {
  store.SetInt("level", 3);
  store.SetString("name", "first");
  store.SetFloat("volume", 0.5f);
  store.SetInt("bulk_0", 11);
}

void ExpectFirstState(PreferenceStore& store) {
  EXPECT_EQ(store.GetInt("level"), 3);
  EXPECT_EQ(store.GetString("name"), "first");
  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_EQ(store.GetInt("bulk_0"), 11);
  EXPECT_FALSE(store.HasKey("added"));
  EXPECT_FALSE(store.HasKey(BulkKey(kBulk - 1)));
}

struct ChangeCase {
  const char* name;
  std::function<void(PreferenceStore&)> change;
};

const ChangeCase kChangesLost[] = {
    {"new and replaced values",
     [](PreferenceStore& s) {
       s.SetInt("level", 4);
       s.SetString("name", "second");
       s.SetInt("added", 1);
       for (int i = 0; i < kBulk; ++i) s.SetString(BulkKey(i), BulkValue(1));
     }},
    {"type replacements",
     [](PreferenceStore& s) {
       s.SetString("level", "four");
       s.SetInt("volume", 1);
     }},
    {"deletions",
     [](PreferenceStore& s) {
       s.DeleteKey("level");
       s.DeleteKey("name");
     }},
    {"delete all", [](PreferenceStore& s) { s.DeleteAll(); }},
};

TEST(PreferenceCrashTest, ChangesAfterTheLastFlushAreLostWhenKilled) {
  for (const ChangeCase& c : kChangesLost) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    pid_t pid = RunChild([&] {
      auto store = PreferenceStore::Open(file);
      WriteFirstState(*store);
      if (!store->Flush()) _exit(2);
      c.change(*store);
      raise(SIGKILL);
    });
    ExpectKilled(pid);
    auto store = PreferenceStore::Open(file);
    ExpectFirstState(*store);
  }
}

// The child flushes generation after generation of many values and reports
// each completed flush on a pipe until the parent kills it, at a point spread
// over the time one flush takes, so mostly in the middle of a flush. The file
// then holds one whole generation: the last one reported, or the one whose
// commit had finished but was not yet reported.
TEST(PreferenceCrashTest, KilledDuringAFlushLeavesOneWholeGeneration) {
  using Clock = std::chrono::steady_clock;
  for (double fraction : {0.1, 0.3, 0.5, 0.7, 0.9}) {
    SCOPED_TRACE(fraction);
    test::TempFolder folder;
    const auto file = folder / "preferences.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = RunChild([&] {
      close(fds[0]);
      auto store = PreferenceStore::Open(file);
      for (int generation = 1;; ++generation) {
        for (int i = 0; i < kBulk; ++i) store->SetString(BulkKey(i), BulkValue(generation));
        store->SetInt("generation", generation);
        if (!store->Flush()) _exit(2);
        if (write(fds[1], &generation, sizeof generation) != sizeof generation) _exit(3);
      }
    });
    close(fds[1]);
    int reported = 0;
    Clock::time_point previous{}, last{};
    while (reported < 3) {
      ASSERT_EQ(read(fds[0], &reported, sizeof reported), (ssize_t)sizeof reported);
      previous = last;
      last = Clock::now();
    }
    std::this_thread::sleep_until(last + (last - previous) * fraction);
    kill(pid, SIGKILL);
    ExpectKilled(pid);
    for (int generation; read(fds[0], &generation, sizeof generation) == sizeof generation;) reported = generation;
    close(fds[0]);

    auto store = PreferenceStore::Open(file);
    const int stored = store->GetInt("generation");
    EXPECT_TRUE(stored == reported || stored == reported + 1) << "stored " << stored << ", reported " << reported;
    int mismatches = 0;
    for (int i = 0; i < kBulk; ++i) mismatches += store->GetString(BulkKey(i)) != BulkValue(stored);
    EXPECT_EQ(mismatches, 0);
  }
}

}  // namespace
}  // namespace engine
