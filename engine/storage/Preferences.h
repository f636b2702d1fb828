#pragma once
// The game's way to its preferences: static calls forwarded to the bound
// store. With no store bound, a store kept in memory (created on first use)
// stands in, so a call never finds nothing.
//
// The binding is the process's, not the run's: the store on disk is owned by
// whoever bound it (the app's player data, a test's fixture) and outlives a
// Runtime::Reset, which is a relaunch of the game over the same stored data.
// The stand-in is memory of the run and goes with it, as memory goes with a
// closed app.
#include <cstdint>
#include <string>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class Preferences {
 public:
  // Forwards every call to `store` from now on; nullptr goes back to an
  // empty in-memory stand-in (so a test starts from a clean store). The
  // caller keeps `store` alive while it is bound, and unbinds it first.
  static void Bind(PreferenceStore* store);
  // The store the calls go to.
  static PreferenceStore& Store();

  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
  static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  // Flushes the store to storage.
  static bool Save() { return Store().Flush(); }
};

}  // namespace engine
