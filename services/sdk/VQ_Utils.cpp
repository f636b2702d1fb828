/*
 * Writes the SDK layer's log messages and compares text with "true" regardless of case.
 */
#include "services/sdk/VQ_Utils.h"

#include <cctype>

namespace VelquorSDK {

void VQ_Utils::Log(std::string_view message, engine::LogLevel type) {
  engine::Log::Write(type, std::string(LOG_PREFIX) + std::string(message));
}

bool VQ_Utils::StringToBool(std::string_view text) {
  constexpr std::string_view kTrue = "true";
  if (text.size() != kTrue.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // std::tolower takes values of unsigned char or EOF; a plain char may be negative.
    if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
  }
  return true;
}

}  // namespace VelquorSDK
