/*
 * Holds the parts of routines and tasks that need no template: ending a routine, logging errors
 * that escape, and linking the awaiters to the runtime's scheduler and clocks.
 */
#include "engine/core/Coroutine.h"

#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void RoutineState::Stop() {
  // A frame cannot be destroyed while it executes; OnSuspend sees the request at the next wait and
  // destroys it there.
  if (running) {
    stopRequested = true;
    return;
  }
  // The handle is emptied first, so a nested Stop from a local's destructor finds nothing to
  // destroy again.
  if (handle) std::exchange(handle, {}).destroy();
}

void Routine::promise_type::unhandled_exception() {
  std::string where = state->owner ? state->owner->name() : std::string("?");
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("Routine on '" + where + "' failed: " + e.what());
  } catch (...) {
    Log::Error("Routine on '" + where + "' failed");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (state_) state_->Stop();
    state_ = std::move(o.state_);
  }
  return *this;
}

Routine::~Routine() {
  // Made but never started.
  if (state_) state_->Stop();
}

namespace detail {
Scheduler& CurrentScheduler() { return Runtime::Current().scheduler(); }
int CurrentFrame() { return Time::frameCount(); }
double ScaledNow() { return Time::time(); }
double RealNow() { return Time::realtimeSinceStartup(); }

// Runs from the destructor of TaskStateBase, so the rethrown error has to be caught here.
void LogUnobserved(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledError&) {
    // Cancelled work is no fault.
  } catch (const std::exception& ex) {
    Log::Error(std::string("Unobserved task error: ") + ex.what());
  } catch (...) {
    Log::Error("Unobserved task error");
  }
}
}  // namespace detail

}  // namespace engine
