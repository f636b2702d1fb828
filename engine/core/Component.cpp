/*
 * Carries a component's enabled state and the coroutines it owns. SetEnabled pairs OnEnable with
 * OnDisable through live_. StartCoroutine keeps a shared state for a routine in routines_, so that
 * the stop methods can end it later and PruneRoutines can drop it once its frame is gone.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Component::~Component() {
  for (auto& r : routines_) r->Stop();
}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; ActivatePass reads it when the tree becomes
  // active.
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return;
  if (enabled && !live_) {
    live_ = true;
    Guarded("OnEnable", [this] { OnEnable(); });
    if (!started_ && !startQueued_) {
      startQueued_ = true;
      Runtime::Current().QueueStart(this);
    }
  } else if (!enabled && live_) {
    live_ = false;
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  auto state = routine.Release();
  if (!state || !state->handle) return {};
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '" +
                 (owner_ ? owner_->name() : std::string("?")) + "' is inactive");
    state->Stop();
    return {};
  }
  PruneRoutines();
  state->owner = this;
  routines_.push_back(state);
  // Set before resuming, so that a Stop from the routine's own body only leaves a request instead
  // of destroying the executing frame.
  state->running = true;
  state->handle.resume();
  if (state->handle) state->running = false;
  return state;
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  auto state = handle.lock();
  if (!state || state->owner != this) return;
  state->Stop();
  PruneRoutines();
}

void Component::StopAllCoroutines() {
  // Loops over a copy, since destroying a frame runs its locals' destructors, which could change
  // routines_.
  auto routines = routines_;
  for (auto& r : routines) r->Stop();
  PruneRoutines();
}

void Component::PruneRoutines() {
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) {
    return r->done() && !r->running;
  });
}

}  // namespace engine
