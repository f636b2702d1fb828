#pragma once
// Where the battle sends its analytics events ("start_level_007",
// "ev_merge_snorklet_105"): the SDK layer's event sink, which installs
// itself here when it starts (the battle cannot include that layer). With no
// sink installed an event is written to the log and dropped. Per run.
#include <functional>
#include <string>

namespace Game::Battle {

class BattleAnalytics {
 public:
  using Sink = std::function<void(const std::string& name)>;

  static void SetSink(Sink sink);
  static void AddTrackingEvent(const std::string& name);
};

}  // namespace Game::Battle
