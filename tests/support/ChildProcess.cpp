/*
 * Runs a program as a forked child and tracks it until it is reaped. Start prepares the arguments
 * and environment, forks, and learns from a pipe whether the exec worked before it hands out a
 * handle. Wait is the polling loop that fills status_; Running, Stop and Kill build on it, and Run
 * chains Start, Wait and Stop. Once status_ is set the process has been collected, so no later
 * call signals or waits for that pid again.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {
namespace {

// Starts from the test's own variables and lays the options over them, so a name in both takes the
// option's value. An entry without '=' is dropped.
std::vector<std::string> Environment(const ChildProcess::Options& options) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [name, value] : options.environment) {
    if (value) {
      merged[name] = *value;
    } else {
      merged.erase(name);
    }
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : merged) out.push_back(name + "=" + value);
  return out;
}

// The pointers reach into the strings of `texts`, which must stay alive and unchanged while they
// are used. The final null ends the list, as exec requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// A normal exit keeps its code; a death by signal is shifted by 128, so SIGKILL (9) gives 137.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const Options& options, std::string& why) {
  if (options.args.empty()) {
    why = "no program given";
    return nullptr;
  }
  // Everything the child needs is made before the fork.
  std::vector<std::string> args = options.args;
  std::vector<std::string> env = Environment(options);
  std::vector<char*> argv = Pointers(args), envp = Pointers(env);
  // The child reports a failed exec through this pipe; a successful one
  // closes it.
  int report[2];
  // Close-on-exec is what makes a successful exec shut the child's write end, which the parent
  // sees as end of file.
  if (pipe2(report, O_CLOEXEC) != 0) {
    why = std::string("pipe: ") + std::strerror(errno);
    return nullptr;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    why = std::string("fork: ") + std::strerror(errno);
    close(report[0]);
    close(report[1]);
    return nullptr;
  }
  if (pid == 0) {
    // Dies with the test, should the test itself die first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int out = options.output.empty() ? open("/dev/null", O_WRONLY)
                                           : open(options.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    const int in = open("/dev/null", O_RDONLY);
    if (in >= 0) dup2(in, STDIN_FILENO);
    if (options.passFd == 3) {
      fcntl(3, F_SETFD, 0);  // dup2 onto itself would keep close-on-exec
    } else if (options.passFd >= 0) {
      // The copy made by dup2 does not inherit close-on-exec, so descriptor 3 survives the exec.
      dup2(options.passFd, 3);
    }
    if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) {
      const int e = errno;
      (void)!write(report[1], &e, sizeof e);
      _exit(127);
    }
    // execvp takes no environment argument, so the merged one is installed here; a PATH set in the
    // options therefore also steers the program lookup.
    environ = envp.data();
    execvp(argv[0], argv.data());
    const int e = errno;
    (void)!write(report[1], &e, sizeof e);
    // _exit rather than exit: the child must not run the test's exit handlers or flush its copied
    // output buffers.
    _exit(127);
  }
  // While the parent held its own write end open, the read below would not reach end of file after
  // a successful exec.
  close(report[1]);
  int childErrno = 0;
  const ssize_t got = read(report[0], &childErrno, sizeof childErrno);
  close(report[0]);
  std::unique_ptr<ChildProcess> child(new ChildProcess(pid));
  // A whole errno value means the child failed before or at exec; end of file gives 0 bytes and
  // means it started.
  if (got == static_cast<ssize_t>(sizeof childErrno)) {
    why = options.args[0] + ": " + std::strerror(childErrno);
    child->Wait(std::chrono::seconds(5));
    return nullptr;
  }
  return child;
}

std::optional<int> ChildProcess::Run(const Options& options, std::chrono::milliseconds limit, std::string& why) {
  auto child = Start(options, why);
  if (!child) return std::nullopt;
  if (auto code = child->Wait(limit)) return code;
  why = options.args[0] + " did not end within " + std::to_string(limit.count()) + " ms";
  child->Stop(std::chrono::seconds(2));
  return std::nullopt;
}

ChildProcess::~ChildProcess() {
  // A recorded status means the pid was given up and may belong to another process by now, so it
  // must not be signalled.
  if (status_) return;
  kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // waitpid reports an ended child only once, so the result is kept in status_ and later calls
  // answer from it.
  while (!status_) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      status_ = ExitCode(status);
    } else if (r < 0 && errno != EINTR) {
      status_ = 127;  // not our child any more: nothing left to wait for
    } else if (std::chrono::steady_clock::now() >= deadline) {
      break;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return status_;
}

bool ChildProcess::Running() { return !Wait(std::chrono::milliseconds(0)); }

std::optional<int> ChildProcess::Stop(std::chrono::milliseconds grace) {
  // A program that had already ended gets no signal, and its own exit code is returned.
  if (!Running()) return status_;
  kill(pid_, SIGTERM);
  if (auto code = Wait(grace)) return code;
  kill(pid_, SIGKILL);
  Wait(std::chrono::seconds(5));
  return std::nullopt;
}

int ChildProcess::Kill() {
  if (Running()) kill(pid_, SIGKILL);
  // An earlier exit keeps its own code; 137 stands in if the killed process is not collected
  // within ten seconds.
  return Wait(std::chrono::seconds(10)).value_or(128 + SIGKILL);
}

std::string ReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testing_support
