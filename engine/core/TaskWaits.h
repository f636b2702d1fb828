#pragma once
// Waits built on tasks, for sequences that wait on outside callbacks:
//
//   co_await DelayRealtime(2, token);      real seconds; OperationCanceledError
//                                          when the token is cancelled first
//   int first = co_await WhenAny(a, b);    0 or 1: which task completed first
//   auto value = co_await WithTimeout(task, 5);   the task's value, or nothing
//                                          once 5 real seconds have passed
//
// A delay ends at the routine step of a later frame, like every posted
// callback; cancelling it drops its posted callback. WhenAny neither awaits
// nor observes the two tasks: await the winner afterwards for its value or
// error.
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/TaskCompletionSource.h"

namespace engine {

Task<> DelayRealtime(float seconds, CancellationToken token = {});

template <class A, class B>
Task<int> WhenAny(const Task<A>& first, const Task<B>& second) {
  TaskCompletionSource<int> source;
  Task<int> race = source.task();
  first.OnCompleted([source]() mutable { source.TrySetResult(0); });
  second.OnCompleted([source]() mutable { source.TrySetResult(1); });
  return race;
}

// The task's error, when it fails in time, reaches the caller.
template <class T>
Task<std::optional<T>> WithTimeout(Task<T> task, float realSeconds) {
  CancellationTokenSource timer;
  Task<> timeout = DelayRealtime(realSeconds, timer.Token());
  Task<int> race = WhenAny(task, timeout);
  const int first = co_await race;
  timer.Cancel();
  if (first == 1) co_return std::nullopt;
  co_return co_await task;
}

// True when the task completed in time.
Task<bool> WithTimeout(Task<void> task, float realSeconds);

}  // namespace engine
