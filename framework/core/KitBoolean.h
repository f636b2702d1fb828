#pragma once
// A boolean preference, stored as the int 1 or 0 under its key and written
// through at once.
#include <string>

namespace KIT {

class KitBoolean {
 public:
  KitBoolean(std::string key, bool defaultValue);

  // Whether the stored int (or `value` as 1 or 0 when the key is missing)
  // equals 1; any other stored int reads false. Reads the store every time.
  bool Get() const;
  // Keeps `v` in `value`, stores it and flushes the store.
  void Set(bool v);

  std::string key;
  // The constructor's default; after a Set, the last value set.
  bool value;
};

}  // namespace KIT
