/*
 * Wraps one integer preference. Set also updates the fallback, so after Set(5) Get gives 5 even if
 * the key is removed.
 */
#include "framework/core/KitInt.h"

#include <utility>

#include "engine/storage/Preferences.h"

namespace KIT {

KitInt::KitInt(std::string key_, int32_t defaultValue) : key(std::move(key_)), value(defaultValue) {}

int32_t KitInt::Get() const { return engine::Preferences::GetInt(key, value); }

void KitInt::Set(int32_t v) {
  value = v;
  engine::Preferences::SetInt(key, v);
  engine::Preferences::Save();
}

}  // namespace KIT
