// The game's start-up: the real mergefight program started as a new
// process on a fresh data folder (a first launch), drawing its first frame,
// the loading screen, offscreen at 540x960 and writing it to a PNG, then
// quitting. The time to its exit bounds the time from the process start to
// the first loading frame drawn from above: it also holds the PNG written
// and the quit.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program with MF_DATA_DIR set to `data`; its exit code, or -1.
int RunGame(const std::filesystem::path& data, const std::filesystem::path& frame) {
  std::vector<std::string> args = {MF_GAME_PROGRAM, "--screenshot", frame.string(), "--frames", "1",
                                   "--size",        "540x960"};
  std::vector<std::string> env = {"MF_DATA_DIR=" + data.string(), "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("MF_DATA_DIR=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0) env.push_back(entry);
  }
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void BM_StartUpToFirstLoadingFrame(benchmark::State& state) {
  std::random_device rd;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mf-startup-" + std::to_string(rd()) + std::to_string(rd()));
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = folder / std::to_string(run++);
    std::filesystem::create_directories(data);
    state.ResumeTiming();
    if (const int code = RunGame(data, folder / "frame.png"); code != 0) {
      state.SkipWithError(("the game ended with " + std::to_string(code)).c_str());
      break;
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StartUpToFirstLoadingFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
