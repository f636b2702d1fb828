/*
 * Records why the game cannot start: each report is logged, but the first reason is kept for Text,
 * so a later failure cannot replace it.
 */
#include "framework/core/StartupError.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace KIT {
namespace {

struct StartupState {
  std::string reason;
};

StartupState& State() { return engine::Runtime::Current().Global<StartupState>(); }

}  // namespace

void StartupError::Report(const std::string& reason) {
  engine::Log::Error("The game cannot start: " + reason);
  StartupState& state = State();
  // Empty means nothing reported yet, so an empty reason leaves the place free for the next
  // report.
  if (state.reason.empty()) state.reason = reason;
}

const std::string& StartupError::Text() { return State().reason; }

}  // namespace KIT
