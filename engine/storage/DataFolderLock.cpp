/*
 * Ties an exclusive flock to an object's lifetime: the descriptor that takes the lock is handed to
 * the object, whose destructor closes it.
 */
#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // With ec this does not throw; a folder that could not be made shows up as the failed open
  // below.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / FILE_NAME;
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
  // lock after the game ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "The game cannot lock its data folder " + folder.string() + " (" + std::strerror(errno) + ").";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int cause = errno;
    ::close(fd);
    error = cause == EWOULDBLOCK
                ? "Another copy of the game is already running on the data folder " + folder.string() +
                      ". Close it first: two copies would overwrite each other's progress."
                : "The game cannot lock its data folder " + folder.string() + " (" + std::strerror(cause) + ").";
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine
