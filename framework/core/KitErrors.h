#pragma once
// The errors that the asset layer raises to its callers.
#include <stdexcept>

namespace KIT {

// A resource that is missing at its path, or that is not of the kind asked for.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A config type that no config load has brought in.
class TypeLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace KIT
