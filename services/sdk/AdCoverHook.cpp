/*
 * Keeps one replaceable close action in the run's global state, so the advert layer can take the
 * cover down without depending on the facade.
 */
#include "services/sdk/AdCoverHook.h"

#include "engine/core/Runtime.h"

namespace VelquorSDK {
namespace {
struct CoverHookState {
  std::function<void()> close;
};
CoverHookState& State() { return engine::Runtime::Current().Global<CoverHookState>(); }
}  // namespace

void AdCoverHook::SetClose(std::function<void()> close) { State().close = std::move(close); }

void AdCoverHook::Close() {
  // Calls a copy, so an action that installs another one while running does not destroy itself.
  if (const auto close = State().close) close();
}

}  // namespace VelquorSDK
