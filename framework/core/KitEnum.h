#pragma once
// An enumeration preference, stored under its key as the name of the member
// and written through at once. T lists its member names in EnumNames<T>.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/core/EnumNames.h"

namespace KIT {

template <class T>
class KitEnum {
 public:
  KitEnum(std::string key_, T defaultValue) : key(std::move(key_)), value(defaultValue) {}

  // The stored name (or the name of `value` when the key is missing) read as
  // a member of T. A stored text that names no member is logged and reads
  // `value`. Reads the store every time.
  T Get() const {
    const std::string name = engine::Preferences::GetString(key, NameOf(value));
    if (auto member = ParseEnum<T>(name)) return *member;
    engine::Log::Warning("Preference \"" + key + "\" holds \"" + name + "\", which names no member; using \"" +
                         NameOf(value) + "\"");
    return value;
  }

  // Keeps `v` in `value`, stores its name and flushes the store.
  void Set(T v) {
    value = v;
    engine::Preferences::SetString(key, NameOf(v));
    engine::Preferences::Save();
  }

  std::string key;
  // The constructor's default; after a Set, the last value set.
  T value;
};

}  // namespace KIT
