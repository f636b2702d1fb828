#include "engine/storage/FileAside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames without ever replacing what is at `to`: errno EEXIST when it is
// taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the flag: look first (this folder has one writer,
  // the game that holds its lock).
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

fs::path SetFileAside(const fs::path& file, std::string_view reason, std::string& error) {
  const std::string base = file.string() + "." + std::string(reason) + "-" + Stamp();
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = n == 1 ? base : base + "-" + std::to_string(n);
    if (RenameNoReplace(file, aside)) break;
    if (errno != EEXIST) {
      error = "cannot move " + file.string() + " to " + aside.string() + ": " + std::strerror(errno);
      return {};
    }
  }
  for (const char* companion : {"-journal", "-wal", "-shm"}) {
    const fs::path from = file.string() + companion;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(from, ec))) RenameNoReplace(from, aside.string() + companion);
  }
  return aside;
}

}  // namespace engine
