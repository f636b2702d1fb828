#pragma once
// A program that a test starts: its own environment on top of the test's,
// its own working folder, standard output and error into one file. Every
// wait has a limit, and the program never outlives its handle: the
// destructor kills one still running and reaps it, and the system kills it
// should the test die first.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  struct Options {
    std::vector<std::string> args;  // args[0]: a path, or a name looked up on PATH
    // Set, or removed with nullopt, over the test's own environment.
    std::map<std::string, std::optional<std::string>> environment;
    std::filesystem::path workingFolder;  // empty: the test's
    std::filesystem::path output;         // empty: discarded
    int passFd = -1;                      // handed to the program as its descriptor 3
  };

  // Null, with the reason in `why`, when the program cannot be started
  // (missing, not executable).
  static std::unique_ptr<ChildProcess> Start(const Options& options, std::string& why);
  // Starts, waits up to `limit` and gives the exit code; nullopt when it
  // could not start or had to be killed.
  static std::optional<int> Run(const Options& options, std::chrono::milliseconds limit, std::string& why);

  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit code (128 + the signal for a killed program) once it has
  // ended within `limit`; nullopt while it still runs.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  bool Running();
  // SIGTERM, then SIGKILL when it has not ended within `grace`; the exit
  // code of the SIGTERM, or nullopt when it had to be killed.
  std::optional<int> Stop(std::chrono::milliseconds grace);
  // SIGKILL at once, as the system kills an app, and reaped; the exit code
  // (128 + SIGKILL, or what it ended with before).
  int Kill();

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  pid_t pid_;
  std::optional<int> status_;
};

// The whole text of a file; empty when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace testing_support
