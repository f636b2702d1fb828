#pragma once
// The error that fails the load of a config asset: malformed JSON, a key
// listed twice, a fighter type that names no type. The message names the
// asset's path and the entry.
#include <stdexcept>

namespace Game::Config {

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Game::Config
