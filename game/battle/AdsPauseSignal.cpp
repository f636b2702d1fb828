/*
 * Keeps the pause event in the current run's global state, so callers within one run share it.
 */
#include "game/battle/AdsPauseSignal.h"

#include "engine/core/Runtime.h"

namespace Game::Battle {
namespace {
struct AdsPauseState {
  engine::Event<bool> onAdsStateChange;
};
}  // namespace

engine::Event<bool>& AdsPauseSignal::OnAdsStateChange() {
  return engine::Runtime::Current().Global<AdsPauseState>().onAdsStateChange;
}

}  // namespace Game::Battle
