#pragma once
// One copy of the game per data folder: while a DataFolderLock lives, its
// process holds an exclusive lock (flock) on "<folder>/game.lock", and a
// second copy of the game that tries to take it is refused at start instead
// of racing the first one's saves. The kernel drops the lock when the
// process ends in any way, a crash or a kill included, so it is never left
// stale; the file itself stays and is reused.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* FILE_NAME = "game.lock";

  // The lock of `folder` (created when missing), or nullptr with a message
  // for the player in `error`: another copy of the game holds it, or the
  // lock file cannot be made.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
