#pragma once
// Moving a file that cannot be used out of the way without losing it.
//
// The file goes to "<name>.<reason>-<YYYYMMDD-HHMMSS>" beside it (local time;
// "-2", "-3" and so on are added when that name is taken), and SQLite's
// companions "<name>-journal", "<name>-wal" and "<name>-shm" follow it under
// the new name, so the moved copy keeps what SQLite needs to read it. Nothing
// is removed and nothing is replaced: every older copy stays.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The new path, or an empty one with the reason in `error` (the file then
// stays where it is).
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string_view reason, std::string& error);

}  // namespace engine
