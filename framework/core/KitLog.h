#pragma once
// Coloured log lines in the rich-text form "<color=#RRGGBB>text</color>".
#include <string>

#include "engine/core/Math.h"

namespace KIT {

enum class LogType { Error, Assert, Warning, Log, Exception };

class KitLog {
 public:
  // The content wrapped in the colour's tag; each channel is scaled by 255
  // and cut to a byte.
  static std::string Message(const std::string& content, engine::Color colour);
  // Errors and exceptions go to the error log, plain logs to the info log;
  // warnings and assertions are dropped.
  static void Log(const std::string& message, engine::Color colour, LogType type = LogType::Log);
};

}  // namespace KIT
