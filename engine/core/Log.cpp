/*
 * Sends each message to the sink when one is set and to standard error otherwise, or drops it
 * while the log is off. The level functions all go through Write, which reads one shared state.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
  bool enabled = true;
  Log::Sink sink;
};
// Built on first use, so logging also works from static initializers.
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}
}  // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  if (!s.enabled) return;
  std::string text(message);
  if (s.sink) {
    // The sink gets the level and the bare text; only standard error gets the prefix.
    s.sink(level, text);
    return;
  }
  std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetSink(Sink sink) { State().sink = std::move(sink); }

}  // namespace engine
