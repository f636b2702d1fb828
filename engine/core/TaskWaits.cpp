/*
 * Builds a cancellable delay from a posted scheduler callback, and a timeout from racing a task
 * against such a delay.
 */
#include "engine/core/TaskWaits.h"

#include "engine/core/Runtime.h"

namespace engine {

Task<> DelayRealtime(float seconds, CancellationToken token) {
  TaskCompletionSource<> source;
  Task<> delay = source.task();
  if (token.IsCancellationRequested()) {
    source.TrySetCanceled();
    return delay;
  }
  struct Pending {
    TaskCompletionSource<> source;
    CancellationRegistration registration;
  };
  auto pending = std::make_shared<Pending>(Pending{source, {}});
  Scheduler& scheduler = Runtime::Current().scheduler();
  const Scheduler::PostId id = scheduler.Post(
      [pending] {
        // Unhooked first, so a cancel arriving after the delay has ended no longer reaches it.
        pending->registration.Dispose();
        pending->source.TrySetResult();
      },
      seconds);
  pending->registration = token.Register([id, weak = std::weak_ptr<Pending>(pending)] {
    // Locked before Cancel, which drops the posted callback and the reference to pending it holds.
    const auto held = weak.lock();
    Runtime::Current().scheduler().Cancel(id);
    if (held) held->source.TrySetCanceled();
  });
  return delay;
}

Task<bool> WithTimeout(Task<void> task, float realSeconds) {
  CancellationTokenSource timer;
  Task<> timeout = DelayRealtime(realSeconds, timer.Token());
  Task<int> race = WhenAny(task, timeout);
  const int first = co_await race;
  // When the task won, this drops the delay's posted callback instead of leaving it queued until
  // its time.
  timer.Cancel();
  if (first == 1) co_return false;
  // Already complete here; awaiting it passes its error on to the caller.
  co_await task;
  co_return true;
}

}  // namespace engine
