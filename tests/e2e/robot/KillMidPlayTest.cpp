// Kills mid-play: the robot plays the game in a process of its own
// (mergefight_robot) on one data folder, from a first launch; the process is
// killed with SIGKILL at a random moment, started again on what it stored,
// killed again, and so on. The process logs, before each commit of the
// preference file, the save record the commit holds, and marks the frames
// whose commits went through (CommitLog). After each kill the record on disk
// must be one of the states committed (or the one the process started
// from), none older than the last one flushed: the level, coins, gems and
// board of one moment, never lost, never mixed. The game started again must
// show the state it stored last.
//
// Twenty seeds of three kills each, a few seeds at a time; a seed names its
// kill moments and the robot's play. The first kill of a seed comes within
// 0.3 s of the first launch (its loading screen and first save, or the
// first moves of its play), the second up to 1.5 s after the robot has
// entered the game, so that every seed is killed in the middle of play, the
// third up to 2 s after the start.
// MF_KILL_SEED=<n> runs that seed alone.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "RuntimeFixture.h"
#include "SavedState.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/GameData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using robot::SavedState;
using testing_support::ChildProcess;

constexpr int kSeeds = 20;
constexpr int kKills = 3;
constexpr int kAtOnce = 3;  // seeds played side by side
constexpr auto kPoll = std::chrono::milliseconds(10);
// The range of each kill's moment in milliseconds: from the process's
// start (the first launch's loading screen and first save), from its entry
// into the game, from its start again.
constexpr std::pair<int, int> kMoments[kKills] = {{0, 300}, {0, 1500}, {100, 2000}};
// More levels than a quick machine plays before the latest kill (30 levels
// take about 1.5 s), so that every run is still playing when it is killed.
constexpr const char* kLevels = "300";
// A start that never enters the game.
constexpr auto kLongestEntry = std::chrono::seconds(60);

// What one run of the process logged.
struct LoggedRun {
  std::vector<SavedState> pending;  // in commit order
  int flushed = 0;                  // how many of them are known to be through
  std::optional<SavedState> entered;
  int pendingBeforeEntered = 0;
};

LoggedRun ReadLog(const fs::path& file) {
  LoggedRun run;
  std::istringstream lines(testing_support::ReadTextFile(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("pending ", 0) == 0) {
      if (auto state = SavedState::FromLine(line.substr(8))) run.pending.push_back(*state);
    } else if (line == "flushed") {
      run.flushed = static_cast<int>(run.pending.size());
    } else if (line.rfind("entered ", 0) == 0) {
      run.entered = SavedState::FromLine(line.substr(8));
      run.pendingBeforeEntered = static_cast<int>(run.pending.size());
    }
  }
  return run;
}

bool Entered(const fs::path& log) {
  const std::string text = testing_support::ReadTextFile(log);
  return text.rfind("entered ", 0) == 0 || text.find("\nentered ") != std::string::npos;
}

SavedState Stored(const fs::path& folder) {
  auto store = engine::PreferenceStore::Open(folder / "preferences.sqlite");
  return SavedState::FromRecordText(store->GetString(KIT::Template::Scripts::GameData::KEY));
}

std::vector<uint32_t> Seeds() {
  if (const char* only = std::getenv("MF_KILL_SEED"); only && *only) {
    return {static_cast<uint32_t>(std::strtoul(only, nullptr, 10))};
  }
  std::vector<uint32_t> seeds;
  for (uint32_t s = 1; s <= kSeeds; ++s) seeds.push_back(s);
  return seeds;
}

// One seed's runs on its data folder, one process at a time.
class Chain {
 public:
  Chain(uint32_t seed, const fs::path& root) : seed_(seed), draw_(seed), folder_(root / ("seed-" + std::to_string(seed))) {
    fs::create_directories(folder_);
  }

  std::string Name() const {
    return "seed " + std::to_string(seed_) + " kill " + std::to_string(kill_ + 1) + " (MF_KILL_SEED=" +
           std::to_string(seed_) + " runs it alone)";
  }
  bool Done() const { return kill_ >= kKills || failed_; }
  int KillsInPlay() const { return killsInPlay_; }

  // Starts the next run, or does nothing when the chain is done.
  void StartRun() {
    if (Done()) return;
    log_ = folder_ / ("commits-" + std::to_string(kill_) + ".txt");
    options_ = {};
    options_.args = {MF_ROBOT_PROGRAM, "--seed", std::to_string(seed_ * 10 + kill_), "--levels", kLevels,
                     "--commits", log_.string()};
    options_.environment["MF_DATA_DIR"] = folder_.string();
    options_.output = folder_ / ("output-" + std::to_string(kill_) + ".txt");
    std::string why;
    child_ = ChildProcess::Start(options_, why);
    if (!child_) return Fail(why);
    inPlay_ = kill_ == 1;
    startedAt_ = Clock::now();
    const auto [earliest, latest] = kMoments[kill_];
    wait_ = std::chrono::milliseconds(std::uniform_int_distribution<int>(earliest, latest)(draw_));
    killAt_.reset();
    if (!inPlay_) killAt_ = startedAt_ + wait_;
  }

  // Kills the running process when its moment has come, and checks what it
  // left; then starts the next run.
  void Poll() {
    if (Done() || !child_) return;
    const auto now = Clock::now();
    if (!killAt_) {
      if (Entered(log_)) {
        killAt_ = now + wait_;
      } else if (now - startedAt_ > kLongestEntry) {
        return Fail("the game was not entered within a minute:\n" + testing_support::ReadTextFile(options_.output));
      }
    }
    if (!killAt_ || now < *killAt_) return;
    const bool ran = child_->Running();
    child_->Kill();
    child_.reset();
    if (!ran) {
      return Fail("the robot's game ended before its kill:\n" + testing_support::ReadTextFile(options_.output));
    }
    Check();
    ++kill_;
    StartRun();
  }

 private:
  void Fail(const std::string& why) {
    ADD_FAILURE() << Name() << ": " << why;
    failed_ = true;
  }

  void Check() {
    const LoggedRun run = ReadLog(log_);
    const SavedState stored = Stored(folder_);
    const std::string when = Name() + ", killed " + std::to_string(wait_.count()) + " ms after " +
                             (inPlay_ ? "entering the game" : "its start");
    // The states the file may hold: where the run began, then each commit;
    // none before the last one known to be through.
    std::vector<SavedState> states{before_};
    states.insert(states.end(), run.pending.begin(), run.pending.end());
    bool found = false;
    for (std::size_t i = run.flushed; i < states.size(); ++i) found = found || states[i] == stored;
    EXPECT_TRUE(found) << when << ": the file holds " << stored.ToLine()
                       << "\nthe last state flushed: " << states[run.flushed].ToLine()
                       << "\nthe last state committed: " << states.back().ToLine();
    bool shows = true;
    if (run.entered) {
      ++killsInPlay_;
      const SavedState& shown = run.pendingBeforeEntered > 0 ? run.pending[run.pendingBeforeEntered - 1] : before_;
      shows = *run.entered == shown;
      EXPECT_TRUE(shows) << when << ": the game entered shows " << run.entered->ToLine() << "\nwhat it stored last: "
                         << shown.ToLine();
    }
    failed_ = !found || !shows;
    before_ = stored;
  }

  const uint32_t seed_;
  std::mt19937 draw_;
  const fs::path folder_;
  SavedState before_;  // nothing stored yet: a first launch
  int kill_ = 0, killsInPlay_ = 0;
  bool failed_ = false, inPlay_ = false;
  fs::path log_;
  ChildProcess::Options options_;
  std::unique_ptr<ChildProcess> child_;
  Clock::time_point startedAt_;
  std::chrono::milliseconds wait_{0};
  std::optional<Clock::time_point> killAt_;
};

class KillMidPlay : public testing_support::RuntimeTest {};

TEST_F(KillMidPlay, TheStoredGameIsAlwaysOneThatWasCommittedAndTheRestartShowsIt) {
  std::deque<uint32_t> waiting;
  for (uint32_t seed : Seeds()) waiting.push_back(seed);
  std::vector<std::unique_ptr<Chain>> chains, running;
  while (!waiting.empty() || !running.empty()) {
    while (running.size() < kAtOnce && !waiting.empty()) {
      running.push_back(std::make_unique<Chain>(waiting.front(), dataFolder()));
      waiting.pop_front();
      running.back()->StartRun();
    }
    for (auto& chain : running) chain->Poll();
    for (auto it = running.begin(); it != running.end();) {
      if ((*it)->Done()) {
        chains.push_back(std::move(*it));
        it = running.erase(it);
      } else {
        ++it;
      }
    }
    std::this_thread::sleep_for(kPoll);
  }
  int inPlay = 0;
  for (const auto& chain : chains) inPlay += chain->KillsInPlay();
  std::cout << chains.size() * kKills << " kills, " << inPlay << " of them after the game was entered\n";
  EXPECT_GE(inPlay, static_cast<int>(chains.size())) << "every seed is killed once in the middle of play";
}

}  // namespace
