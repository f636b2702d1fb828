/*
 * Stores a bool through the integer preferences. Set also updates the fallback, so a key removed
 * after Set(true) still reads true.
 */
#include "framework/core/KitBoolean.h"

#include <utility>

#include "engine/storage/Preferences.h"

namespace KIT {

KitBoolean::KitBoolean(std::string key_, bool defaultValue) : key(std::move(key_)), value(defaultValue) {}

bool KitBoolean::Get() const { return engine::Preferences::GetInt(key, value ? 1 : 0) == 1; }

void KitBoolean::Set(bool v) {
  value = v;
  engine::Preferences::SetInt(key, v ? 1 : 0);
  engine::Preferences::Save();
}

}  // namespace KIT
