/*
 * Picks the data paths from environment variables read anew on each call; it creates no folder.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

namespace engine {
namespace {
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}
}  // namespace

std::filesystem::path DataFolder::PlayerDataFolder() {
  if (const char* dir = Variable("MF_DATA_DIR")) return dir;
  if (const char* xdg = Variable("XDG_DATA_HOME")) return std::filesystem::path(xdg) / "mergefight";
  if (const char* home = Variable("HOME")) return std::filesystem::path(home) / ".local" / "share" / "mergefight";
  // Relative to the working directory, so the same result names another folder once the process
  // changes directory.
  return std::filesystem::path(".") / "mergefight-data";
}

std::filesystem::path DataFolder::PreferencesFile() { return PlayerDataFolder() / "preferences.sqlite"; }

}  // namespace engine
