#pragma once
// Small helpers of the SDK layer: its log, which prefixes every message with
// "====> Velquor SDK: ", and the boolean conversions of remote values.
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace VelquorSDK {

class VQ_Utils {
 public:
  static constexpr const char* LOG_PREFIX = "====> Velquor SDK: ";

  static void Log(std::string_view message, engine::LogLevel type = engine::LogLevel::Info);
  // True exactly when the lower-cased text is "true".
  static bool StringToBool(std::string_view text);
  static bool IntToBool(int value) { return value == 1; }
  static int BoolToInt(bool flag) { return flag ? 1 : 0; }
};

}  // namespace VelquorSDK
