// The game played by the robot in a process of its own, on the player data
// of MF_DATA_DIR, as the headless runner runs it:
//
//   mergefight_robot --seed N --levels N [--commits FILE]
//
// It enters the game from its loading screen (a first launch or a later
// one), prints "entered <state>" with the level, coins, gems and board it
// found, plays until N more levels are won, prints the robot's report, the
// game time it played against the real time that took ("simulated_seconds
// S real_seconds R"), the process's peak resident memory ("peak_resident_kb
// N"), and exits with 0, or 2 when the robot got stuck. With --commits, every commit of the
// preference file is logged to FILE (CommitLog), and so is the entered line.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "CommitLog.h"
#include "PlayerData.h"
#include "RobotLaunch.h"
#include "RobotPlayer.h"
#include "SavedState.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataFolder.h"

namespace {

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  uint32_t seed = 1;
  int levels = 30;
  std::string commits;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--seed") seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    if (option == "--levels") levels = std::atoi(argv[i + 1]);
    if (option == "--commits") commits = argv[i + 1];
  }
  // The fighters log each step they skip; the report says what matters.
  // (The entry scene switches the log itself, so it is silenced by its sink.)
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  if (!commits.empty() && !robot::CommitLog::Start(engine::DataFolder::PreferencesFile(), commits)) {
    std::fprintf(stderr, "mergefight_robot: cannot log the commits to %s\n", commits.c_str());
    return 1;
  }
  int code = 0;
  {
    std::string refused;
    auto playerData = app::PlayerData::Open(refused);
    if (!playerData) {
      std::fprintf(stderr, "mergefight_robot: %s\n", refused.c_str());
      return 4;
    }
    const auto began = std::chrono::steady_clock::now();
    robot::LaunchTheGame(seed);
    robot::RobotPlayer player(seed);
    if (!commits.empty()) {
      player.afterFrame = [] { robot::CommitLog::FrameEnded(robot::SavedState::OfRecord().ToLine()); };
    }
    if (player.EnterTheGame()) {
      const std::string entered = "entered " + robot::SavedState::OfGame().ToLine();
      robot::CommitLog::Write(entered);
      std::printf("%s\n", entered.c_str());
      std::fflush(stdout);
      player.Play(levels);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("%s\n", player.report().ToString().c_str());
    std::printf("simulated_seconds %.1f real_seconds %.3f\n", player.report().simulatedSeconds, took.count());
    code = player.report().stuck.empty() ? 0 : 2;
    engine::HeadlessBackend::Quit();
    engine::Runtime::Reset();
  }
  std::printf("peak_resident_kb %ld\n", PeakResidentKb());
  return code;
}
