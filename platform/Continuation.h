#pragma once
// Runs a step on the main thread once a task of an outside-service client
// has completed, successfully or not: the step receives the completed task
// and asks it whether it faulted. Our clients never complete inside the call
// that made the request, so the step always runs on a later frame, at the
// routine step.
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace platform {

namespace detail {
template <class T, class F>
engine::Task<void> Continue(engine::Task<T> task, F step) {
  try {
    co_await task;
  } catch (...) {
    // The step reads the fault from the task itself.
  }
  step(task);
}
}  // namespace detail

template <class T, class F>
void ContinueOnMainThread(engine::Task<T> task, F step) {
  detail::Continue(std::move(task), std::move(step));
}

}  // namespace platform
