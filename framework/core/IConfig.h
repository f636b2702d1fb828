#pragma once
// A config asset that builds its lookup tables once after it was loaded.

namespace KIT {

class IConfig {
 public:
  virtual ~IConfig() = default;
  // Builds the asset's lookup tables from its rows. Throwing (a key that
  // occurs twice, say) fails the config load.
  virtual void OnMapValue() = 0;
};

}  // namespace KIT
