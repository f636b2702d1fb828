#pragma once
// An application version as the store and the remote configuration write
// it: two to four dot-separated non-negative integers (major, minor, build,
// revision). A missing build or revision counts lower than any present one,
// so 1.2 is older than 1.2.0. Any other text ("abc", "", "1", "1.-2",
// "1.2.3.4.5", numbers beyond 32 bits) is no version.
#include <array>
#include <optional>
#include <string>

namespace InAppUpdate {

struct AppVersion {
  // -1 for a missing build or revision.
  std::array<long long, 4> parts{0, 0, -1, -1};

  static std::optional<AppVersion> Parse(const std::string& text);
  friend auto operator<=>(const AppVersion&, const AppVersion&) = default;
};

}  // namespace InAppUpdate
