/*
 * Appends one start event to the shared sink and keeps it in the client's own list, however often
 * it is initialized.
 */
#include "platform/GameAnalyticsClient.h"

#include "engine/core/Runtime.h"

namespace platform {

GameAnalyticsClient& GameAnalyticsClient::Instance() {
  return engine::Runtime::Current().Global<GameAnalyticsClient>();
}

void GameAnalyticsClient::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  SentEvent event{"game_analytics", "initialize"};
  // Comes before the move below, which leaves the event's contents unspecified.
  EventSink::Append(event);
  sent_.push_back(std::move(event));
}

}  // namespace platform
