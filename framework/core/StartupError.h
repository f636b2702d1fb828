#pragma once
// Why this run's start-up stopped, for the loading screen to show.
//
// A start-up that cannot go on (a config shipped with the game that does
// not load or fails its checks) reports the reason here and goes no further:
// no scene is loaded and the player's save is not touched. The reason is
// per run, and the first one reported stays.
#include <string>

namespace KIT {

class StartupError {
 public:
  // Records `reason` (unless one is recorded already) and logs it as an
  // error.
  static void Report(const std::string& reason);
  // The recorded reason; empty while the start-up has not stopped.
  static const std::string& Text();
  static bool Stopped() { return !Text().empty(); }
};

}  // namespace KIT
