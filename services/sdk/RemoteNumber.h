#pragma once
// Numbers of the remote configuration as the preference store keeps them:
// 32-bit integers.
#include <cstdint>
#include <optional>
#include <string_view>

namespace VelquorSDK {

// A decimal 32-bit integer with an optional sign and surrounding white
// space, or nothing.
std::optional<int32_t> ParseDecimalInt(std::string_view text);

// A remote number truncated toward zero into the 32-bit range. Not a number
// gives 0 and a value beyond the range its nearest end; both set `clamped`.
int32_t TruncateToInt32(double value, bool& clamped);

}  // namespace VelquorSDK
