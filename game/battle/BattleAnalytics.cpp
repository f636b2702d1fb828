/*
 * Forwards event names to a single sink kept in the run's global state; setting another sink
 * replaces the former one, and setting an empty one sends events to the log.
 */
#include "game/battle/BattleAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Game::Battle {
namespace {
struct AnalyticsState {
  BattleAnalytics::Sink sink;
};
AnalyticsState& State() { return engine::Runtime::Current().Global<AnalyticsState>(); }
}  // namespace

void BattleAnalytics::SetSink(Sink sink) { State().sink = std::move(sink); }

void BattleAnalytics::AddTrackingEvent(const std::string& name) {
  if (const Sink& sink = State().sink) {
    sink(name);
    return;
  }
  engine::Log::Info("analytics event without sink: " + name);
}

}  // namespace Game::Battle
