#pragma once
// Our stand-in for the game analytics service: started once, it records its
// start in the event record (EventSink).
#include <vector>

#include "platform/EventSink.h"

namespace platform {

class GameAnalyticsClient {
 public:
  // This run's client.
  static GameAnalyticsClient& Instance();

  // A second call does nothing.
  void Initialize();
  bool Initialized() const { return initialized_; }
  const std::vector<SentEvent>& SentEvents() const { return sent_; }

 private:
  bool initialized_ = false;
  std::vector<SentEvent> sent_;
};

}  // namespace platform
