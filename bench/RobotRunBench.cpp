// The robot player's 30 levels from a first launch, each run in a process
// of its own (mergefight_robot) on a fresh data folder, so that the memory
// measured is the game's alone. Reported:
//   sim_s_per_s  game time played per second of real time, as the program
//                measures its play (the start of the process left out);
//   peak_rss_mb  the process's peak resident memory over the run;
//   levels       how far the robot got (30 when it finished).
// The iteration time is the whole process, start and quit included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <string>

#include "ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;

constexpr int kLevels = 30;
constexpr uint32_t kSeed = 20240603;

double Number(const std::string& text, const std::string& name) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(name + " ([0-9.]+)"))) return -1;
  return std::atof(match[1].str().c_str());
}

void BM_RobotThirtyLevels(benchmark::State& state) {
  std::random_device rd;
  const fs::path root = fs::temp_directory_path() / ("mf-robot-bench-" + std::to_string(rd()));
  double simulated = 0, real = 0, peakKb = 0, levels = 0;
  int run = 0;
  for (auto _ : state) {
    const fs::path folder = root / std::to_string(run++);
    fs::create_directories(folder);
    ChildProcess::Options options;
    options.args = {MF_ROBOT_PROGRAM, "--seed", std::to_string(kSeed), "--levels", std::to_string(kLevels)};
    options.environment["MF_DATA_DIR"] = folder.string();
    options.output = folder / "output.txt";
    std::string why;
    const auto start = std::chrono::steady_clock::now();
    const std::optional<int> code = ChildProcess::Run(options, std::chrono::minutes(10), why);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    const std::string output = testing_support::ReadTextFile(options.output);
    if (!code || *code != 0) {
      state.SkipWithError(("the robot's run failed: " + why + "\n" + output).c_str());
      break;
    }
    simulated += Number(output, "simulated_seconds");
    real += Number(output, "real_seconds");
    peakKb = std::max(peakKb, Number(output, "peak_resident_kb"));
    std::smatch won;
    if (std::regex_search(output, won, std::regex(R"(\(([0-9]+) levels won)"))) levels = std::atof(won[1].str().c_str());
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  if (real > 0) state.counters["sim_s_per_s"] = simulated / real;
  state.counters["peak_rss_mb"] = peakKb / 1024;
  state.counters["levels"] = levels;
}
BENCHMARK(BM_RobotThirtyLevels)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
