#pragma once
// The engine log: three levels, an on/off switch, and a sink that tests can
// replace to capture what was written. Everything goes to standard error
// unless a sink is set.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Replaces where messages go; an empty sink restores standard error.
  static void SetSink(Sink sink);
};

}  // namespace engine
