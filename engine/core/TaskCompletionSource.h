#pragma once
// Turns a callback into a task: hand out source.task(), and complete it from
// the callback with TrySetResult (or TrySetException, TrySetCanceled). The
// first completion counts; later ones answer false and change nothing. The
// sequence awaiting the task resumes inside the completing call, as it does
// when any task completes, so complete it from a callback that already runs
// on a frame of its own (an outside service's callback, a button's click).
//
// Copies of a source share one task. When the last copy goes before the task
// has completed, the task is cancelled: whoever awaits it gets
// OperationCanceledError instead of waiting for ever.
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Cancellation.h"
#include "engine/core/Coroutine.h"

namespace engine {

template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : core_(std::make_shared<Core>()) {}

  Task<T> task() const { return Task<T>(core_->state); }
  bool IsCompleted() const { return core_->state->done; }

  template <class U = T>
    requires(!std::is_void_v<U>)
  bool TrySetResult(U value) {
    if (IsCompleted()) return false;
    core_->state->value.emplace(std::move(value));
    Complete(*core_->state);
    return true;
  }
  template <class U = T>
    requires std::is_void_v<U>
  bool TrySetResult() {
    if (IsCompleted()) return false;
    Complete(*core_->state);
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (IsCompleted()) return false;
    core_->state->error = std::move(error);
    Complete(*core_->state);
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }

 private:
  struct Core {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    ~Core() {
      if (state->done) return;
      state->error = std::make_exception_ptr(OperationCanceledError());
      Complete(*state);
    }
  };

  static void Complete(detail::TaskState<T>& state) {
    state.done = true;
    // The state may go with the sequence that resumes: take what runs first.
    detail::RunCompletion(std::exchange(state.whenDone, {}), std::exchange(state.continuation, {}));
  }

  std::shared_ptr<Core> core_;
};

}  // namespace engine
