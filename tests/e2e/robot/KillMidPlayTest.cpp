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
// Twenty seeds of three kills each; a seed names its kill moments and the
// robot's play. MF_KILL_SEED=<n> runs that seed alone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "RuntimeFixture.h"
#include "SavedState.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/GameData.h"

namespace {

namespace fs = std::filesystem;
using robot::SavedState;
using testing_support::ChildProcess;

constexpr int kSeeds = 20;
constexpr int kKills = 3;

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

class KillMidPlay : public testing_support::RuntimeTest {};

TEST_F(KillMidPlay, TheStoredGameIsAlwaysOneThatWasCommittedAndTheRestartShowsIt) {
  for (const uint32_t seed : Seeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (MF_KILL_SEED=" + std::to_string(seed) + " runs it alone)");
    std::mt19937 draw(seed);
    const fs::path folder = dataFolder() / ("seed-" + std::to_string(seed));
    fs::create_directories(folder);
    SavedState before;  // nothing stored yet: a first launch
    for (int kill = 0; kill < kKills; ++kill) {
      SCOPED_TRACE("kill " + std::to_string(kill + 1));
      const fs::path log = folder / ("commits-" + std::to_string(kill) + ".txt");
      ChildProcess::Options options;
      options.args = {MF_ROBOT_PROGRAM, "--seed", std::to_string(seed * 10 + kill), "--levels", "30",
                      "--commits", log.string()};
      options.environment["MF_DATA_DIR"] = folder.string();
      options.output = folder / ("output-" + std::to_string(kill) + ".txt");
      std::string why;
      auto child = ChildProcess::Start(options, why);
      ASSERT_TRUE(child) << why;
      const auto moment = std::chrono::milliseconds(std::uniform_int_distribution<int>(100, 2000)(draw));
      std::this_thread::sleep_for(moment);
      const bool ran = child->Running();
      child->Kill();
      ASSERT_TRUE(ran) << "the robot's game ended before its kill at " << moment.count() << " ms:\n"
                       << testing_support::ReadTextFile(options.output);

      const LoggedRun run = ReadLog(log);
      const SavedState stored = Stored(folder);
      // The states the file may hold: where the run began, then each commit;
      // none before the last one known to be through.
      std::vector<SavedState> states{before};
      states.insert(states.end(), run.pending.begin(), run.pending.end());
      bool found = false;
      for (std::size_t i = run.flushed; i < states.size(); ++i) found = found || states[i] == stored;
      EXPECT_TRUE(found) << "killed at " << moment.count() << " ms, the file holds " << stored.ToLine()
                         << "\nthe last state flushed: " << states[run.flushed].ToLine()
                         << "\nthe last state committed: " << states.back().ToLine();
      if (run.entered) {
        const SavedState& shown = run.pendingBeforeEntered > 0 ? run.pending[run.pendingBeforeEntered - 1] : before;
        EXPECT_EQ(run.entered->ToLine(), shown.ToLine()) << "the game entered does not show what it stored last";
      }
      if (HasFailure()) return;
      before = stored;
    }
  }
}

}  // namespace
