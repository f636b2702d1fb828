#pragma once
// A string preference under its key, written through at once.
#include <string>

namespace KIT {

class KitString {
 public:
  KitString(std::string key, std::string defaultValue);

  // The stored string, or `value` when the key is missing. Reads the store every time.
  std::string Get() const;
  // Keeps `v` in `value`, stores it and flushes the store.
  void Set(std::string v);

  std::string key;
  // The constructor's default; after a Set, the last value set.
  std::string value;
};

}  // namespace KIT
