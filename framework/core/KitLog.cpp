/*
 * Wraps text in a colour tag and routes it to the engine log by type.
 */
#include "framework/core/KitLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace KIT {
namespace {
// The cast drops the fraction: 0.5 gives 127.5, then 127, printed as 7F. Clamping keeps each
// channel at two hex digits.
unsigned Byte(float channel) { return static_cast<unsigned>(std::clamp(channel * 255.0f, 0.0f, 255.0f)); }
}  // namespace

std::string KitLog::Message(const std::string& content, engine::Color colour) {
  // The tag takes 15 characters plus the terminator, so 24 bytes hold it.
  char tag[24];
  std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", Byte(colour.r), Byte(colour.g), Byte(colour.b));
  return tag + content + "</color>";
}

void KitLog::Log(const std::string& message, engine::Color colour, LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
      engine::Log::Error(Message(message, colour));
      break;
    case LogType::Log:
      engine::Log::Info(Message(message, colour));
      break;
    case LogType::Warning:
    case LogType::Assert:
      break;
  }
}

}  // namespace KIT
