/*
 * Wraps one string preference, whose value member serves both as the fallback for reads and as the
 * last string set.
 */
#include "framework/core/KitString.h"

#include <utility>

#include "engine/storage/Preferences.h"

namespace KIT {

KitString::KitString(std::string key_, std::string defaultValue)
    : key(std::move(key_)), value(std::move(defaultValue)) {}

std::string KitString::Get() const { return engine::Preferences::GetString(key, value); }

void KitString::Set(std::string v) {
  // v is moved from here, so the store must be given value.
  value = std::move(v);
  engine::Preferences::SetString(key, value);
  engine::Preferences::Save();
}

}  // namespace KIT
