#pragma once
// A 32-bit integer preference under its key, written through at once.
#include <cstdint>
#include <string>

namespace KIT {

class KitInt {
 public:
  KitInt(std::string key, int32_t defaultValue);

  // The stored int, or `value` when the key is missing. Reads the store every time.
  int32_t Get() const;
  // Keeps `v` in `value`, stores it and flushes the store.
  void Set(int32_t v);

  std::string key;
  // The constructor's default; after a Set, the last value set.
  int32_t value;
};

}  // namespace KIT
