// The preference file as found on disk: any bytes open into a working store
// (the file, or a fresh one with the old kept aside, or memory), and what
// the store then saves reads back.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied for each input; in memory where
// the system has a memory file system, as SQLite syncs every commit.
struct ScratchFolder {
  fs::path path = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                  ("mf-fuzz-preferences-" + std::to_string(getpid()));
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEnabled(false);
  std::error_code ec;
  fs::remove_all(Folder(), ec);
  fs::create_directories(Folder());
  const fs::path file = Folder() / "preferences.sqlite";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  constexpr std::chrono::milliseconds kNoWait{0};
  {
    auto store = engine::PreferenceStore::Open(file, kNoWait);
    store->GetInt("level");
    store->GetFloat("volume");
    store->GetString("new_game_data");
    store->SetInt("level", 12);
    store->SetString("new_game_data", "{\"level\": 12}");
    store->DeleteKey("volume");
    FUZZ_EXPECT(store->Flush());
  }
  auto again = engine::PreferenceStore::Open(file, kNoWait);
  if (fs::is_regular_file(file)) {
    FUZZ_EXPECT(again->GetInt("level") == 12);
    FUZZ_EXPECT(again->GetString("new_game_data") == "{\"level\": 12}");
  }
  return 0;
}
