/*
 * Start has sqlite run OnOpen for each connection opened later, and OnOpen hangs a commit hook on
 * those whose main file is the preference file. The hook logs the pending state before the commit
 * goes through; FrameEnded then writes what is flushed or still unsaved. They all share the one
 * LogState.
 */
#include "CommitLog.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

#include "SavedState.h"

namespace robot {
namespace {

struct LogState {
  int fd = -1;
  std::string preferences;
  bool pendingSinceFlushed = false;
  std::string committed = "none", unsaved;
};
LogState& State() {
  static LogState state;
  return state;
}

int BeforeCommit(void*) {
  State().committed = SavedState::OfStore().ToLine();
  CommitLog::Write("pending " + State().committed);
  State().pendingSinceFlushed = true;
  return 0;  // the commit goes on
}

int OnOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
  const char* file = sqlite3_db_filename(db, "main");
  if (file && State().preferences == file) sqlite3_commit_hook(db, BeforeCommit, nullptr);
  return SQLITE_OK;
}

}  // namespace

bool CommitLog::Start(const std::filesystem::path& preferences, const std::filesystem::path& log) {
  LogState& state = State();
  state.fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  std::error_code ec;
  // sqlite names its main file by an absolute path and OnOpen compares the two as text, so a
  // relative path would not match.
  state.preferences = std::filesystem::weakly_canonical(preferences, ec).string();
  return state.fd >= 0 &&
         sqlite3_auto_extension(reinterpret_cast<void (*)()>(OnOpen)) == SQLITE_OK;
}

void CommitLog::Write(const std::string& line) {
  const int fd = State().fd;
  if (fd < 0) return;
  const std::string text = line + "\n";
  (void)!write(fd, text.data(), text.size());
}

void CommitLog::FrameEnded(const std::string& game) {
  LogState& state = State();
  if (state.pendingSinceFlushed) {
    state.pendingSinceFlushed = false;
    Write("flushed");
  }
  if (game != state.committed && game != state.unsaved && game != "none") Write("unsaved " + game);
  // Cleared once the game matches the commit, so that the same unsaved state is logged again if it
  // comes back later.
  state.unsaved = game == state.committed ? "" : game;
}

}  // namespace robot
