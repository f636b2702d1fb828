#pragma once
// What a process that may be killed at any moment has committed to the
// player's preference file, written where a kill cannot take it back:
//
//   pending <state>   before each commit of the file: the save record (its
//                     level, coins, gems and board) that the file holds once
//                     the commit is through;
//   flushed           at the end of a frame in which commits were made: they
//                     are all through;
//   unsaved <state>   at the end of a frame, the game's record in memory
//                     when it differs from the state committed last (once
//                     for each such state): what a kill then would lose;
//   <anything else>   a line of the process's own (Write).
//
// Each line goes to the log file with one write, straight to the system, so
// it outlives a SIGKILL of the process. A restart from the file must find
// one of the pending states, none older than the last one flushed.
#include <filesystem>
#include <string>

namespace robot {

class CommitLog {
 public:
  // Watches the commits of every connection to `preferences` opened from
  // now on in this process, and logs them to `log`.
  static bool Start(const std::filesystem::path& preferences, const std::filesystem::path& log);
  static void Write(const std::string& line);
  // `game`: the game's record in memory (SavedState::ToLine).
  static void FrameEnded(const std::string& game);
};

}  // namespace robot
