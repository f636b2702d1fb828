#pragma once
// The player's preferences: a key-value store of ints, floats and strings.
//
// - Each key holds one value of one type; writing a key with another type
//   replaces the value. Reading a missing key, or a key that holds another
//   type, gives the default passed in.
// - Every write is visible to reads at once. Flush() stores every change made
//   since the last flush in one SQLite transaction, so the file always holds
//   a flushed state: a process killed at any moment reads back exactly the
//   state of its last completed flush.
// - Closing the store (its destruction) flushes what is left, as a clean quit
//   of the game does.
// - Nothing stored is ever lost or silently replaced at open:
//   - a file held locked by another program is waited for (BUSY_WAIT, also
//     at each flush); still busy after that, or not to be opened for any
//     other reason than damage (a folder in its place, no permission), it is
//     left as it is;
//   - only a file that SQLite calls not a database or corrupt, that fails
//     its integrity check or holds no preference table is moved aside (see
//     SetFileAside: "<name>.corrupt-<time stamp>", older copies kept) and
//     replaced by a fresh one, which holds every entry that could still be
//     read from it;
//   - a file that SQLite reads but will not write (a damaged header byte) is
//     copied into a fresh file that takes its place, the old one kept as
//     "<name>.readonly-<time stamp>".
//   When no file can be used or written, that is logged once, clearly, and
//   the store works in memory for the run (with what could be read), so
//   flushes do not fail one by one. Opening never fails.
// - Keeping a second copy of the game off the same file is DataFolderLock's
//   job, not this class's.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/PreferenceDatabase.h"

namespace engine {

class PreferenceStore {
 public:
  static constexpr std::chrono::milliseconds BUSY_WAIT{2000};

  // The store kept in `file`; missing folders are created.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file,
                                               std::chrono::milliseconds busyWait = BUSY_WAIT);
  // A store that never touches the disk (flushes go to an in-memory database).
  static std::unique_ptr<PreferenceStore> InMemory();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Stores the changes since the last flush. A failed flush is logged and
  // returns false; its changes stay pending and go with the next flush.
  bool Flush();

 private:
  PreferenceStore(std::unique_ptr<PreferenceDatabase> db, PreferenceMap values);
  // A store in memory holding `values`, after logging why nothing is saved.
  static std::unique_ptr<PreferenceStore> NotSaved(const std::string& why, PreferenceMap values);
  template <class T>
  T Get(const std::string& key, T defaultValue) const;
  void Set(const std::string& key, PreferenceValue value);

  std::unique_ptr<PreferenceDatabase> db_;
  PreferenceMap values_;
  PreferenceChanges pending_;
  bool clearPending_ = false;
};

}  // namespace engine
