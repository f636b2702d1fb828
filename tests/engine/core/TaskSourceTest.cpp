// Tasks that stand for callbacks: completion sources, cancellation, the
// first of two tasks, waits with a timeout, and cancelling a posted callback.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TaskCompletionSource.h"
#include "engine/core/TaskWaits.h"
#include "engine/core/Time.h"

using engine::CancellationTokenSource;
using engine::HeadlessBackend;
using engine::OperationCanceledError;
using engine::Routine;
using engine::Task;
using engine::TaskCompletionSource;

namespace {

struct Host : engine::Component {};

class TaskSources : public testing_support::RuntimeTest {
 protected:
  // Looked up on each call, so it belongs to the runtime of the test that is running.
  static engine::Scheduler& scheduler() { return engine::Runtime::Current().scheduler(); }
};

// What a task ended with, as text: its value, "cancelled" or its error.
template <class T>
std::string Outcome(const Task<T>& task) {
  // Checked first, so that Result is only asked of a finished task. Result rethrows a stored
  // error, which the handlers below turn into text; a bool result reads as "1" or "0".
  if (!task.IsCompleted()) return "pending";
  try {
    if constexpr (std::is_void_v<T>) {
      task.Result();
      return "done";
    } else {
      return std::to_string(task.Result());
    }
  } catch (const OperationCanceledError&) {
    // Handled ahead of std::exception, so a cancellation reads the same whatever message it
    // carries.
    return "cancelled";
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Takes the task by value, which keeps it in the coroutine frame while suspended. It runs at once
// up to the await and is resumed directly by whoever completes the inner task.
Task<int> Doubled(Task<int> inner) { co_return 2 * co_await inner; }

// ---- posted callbacks ----

TEST_F(TaskSources, ACancelledPostNeverRunsAndCancellingAgainOrAfterTheRunIsRefused) {
  std::vector<std::string> ran;
  const auto early = scheduler().Post([&] { ran.push_back("early"); });
  // The second argument is a delay in seconds; the 1 s stepped below would reach it if the cancel
  // had not removed it.
  const auto late = scheduler().Post([&] { ran.push_back("late"); }, 0.5);
  EXPECT_TRUE(scheduler().Cancel(late));
  EXPECT_FALSE(scheduler().Cancel(late));
  HeadlessBackend::StepSeconds(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"early"}));
  // This one has already run, so its id no longer names anything pending, just like the made-up id
  // below.
  EXPECT_FALSE(scheduler().Cancel(early));
  EXPECT_FALSE(scheduler().Cancel(12345));
  EXPECT_TRUE(scheduler().Idle());
}

TEST_F(TaskSources, ACallbackCanCancelALaterOneOfItsBatchAndNotItself) {
  std::vector<std::string> ran;
  // Declared before the callbacks, which capture them by reference. Both ids are filled in by the
  // time the first callback runs, as that happens in StepFrames and not inside Post.
  engine::Scheduler::PostId second = 0, self = 0;
  self = scheduler().Post([&] {
    ran.push_back("first");
    // A callback that is already running counts as started, so it can't cancel itself.
    EXPECT_FALSE(scheduler().Cancel(self));
    EXPECT_TRUE(scheduler().Cancel(second));
  });
  second = scheduler().Post([&] { ran.push_back("second"); });
  HeadlessBackend::StepFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

// ---- completion sources ----

TEST_F(TaskSources, ACallbackCompletesTheAwaitingSequenceOnceWithItsFirstResult) {
  TaskCompletionSource<int> source;
  Task<int> doubled = Doubled(source.task());
  HeadlessBackend::StepFrames(3);
  EXPECT_EQ(Outcome(doubled), "pending");

  // The copy in the lambda shares its state with source, so completing it completes the task that
  // doubled awaits. The same Step then gives 2 * 21 = 42.
  scheduler().Post([source]() mutable { EXPECT_TRUE(source.TrySetResult(21)); });
  HeadlessBackend::Step();
  EXPECT_EQ(Outcome(doubled), "42");
  // The first completion wins: later attempts return false and leave the 21 in place.
  EXPECT_FALSE(source.TrySetResult(5));
  EXPECT_FALSE(source.TrySetCanceled());
  EXPECT_EQ(source.task().Result(), 21);
}

TEST_F(TaskSources, ErrorsAndCancellationsReachTheAwaiterAndOnlyErrorsAreLoggedWhenUnobserved) {
  struct Case {
    const char* name;
    void (*complete)(TaskCompletionSource<int>&);
    const char* outcome;
    bool logged;
  };
  const Case cases[] = {
      {"error", [](TaskCompletionSource<int>& s) { s.TrySetException(std::make_exception_ptr(std::runtime_error("no fill"))); },
       "no fill", true},
      {"cancelled", [](TaskCompletionSource<int>& s) { s.TrySetCanceled(); }, "cancelled", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TaskCompletionSource<int> awaited;
    Task<int> doubled = Doubled(awaited.task());
    c.complete(awaited);
    // No Step is needed, because completing the source resumes Doubled inside the call.
    EXPECT_EQ(Outcome(doubled), c.outcome);

    // Compares log counts around a scope in which a source is completed and dropped with no one
    // reading its task. The error must add a log entry; the cancellation must not.
    const std::size_t before = logs().size();
    {
      TaskCompletionSource<int> unobserved;
      c.complete(unobserved);
    }
    EXPECT_EQ(logs().size() > before, c.logged);
  }
}

TEST_F(TaskSources, DroppingEveryCopyOfAPendingSourceCancelsItsTask) {
  // Lives outside the block so that it outlives both sources. The awaiting task doesn't count as a
  // copy of the source, so leaving the block cancels it.
  std::optional<Task<int>> doubled;
  {
    TaskCompletionSource<int> source;
    TaskCompletionSource<int> copy = source;
    doubled = Doubled(copy.task());
  }
  EXPECT_EQ(Outcome(*doubled), "cancelled");
}

TEST_F(TaskSources, ARoutineAwaitingASourceEndsWithItsOwnerAndALaterResultResumesNothing) {
  auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
  TaskCompletionSource<int> source;
  int resumed = 0;
  auto body = [](Task<int> task, int& resumed) -> Routine {
    co_await task;
    ++resumed;
  };
  host->StartCoroutine(body(source.task(), resumed));
  // The routine is suspended on the task when its owner goes. The source is still pending, so it
  // accepts a result afterwards, but that must not resume the ended routine.
  engine::GameObject::Destroy(&host->gameObject());
  HeadlessBackend::Step();
  EXPECT_TRUE(source.TrySetResult(1));
  EXPECT_EQ(resumed, 0);
}

// ---- cancellation tokens ----

TEST_F(TaskSources, CancelRunsTheLiveRegistrationsOnceInOrderAndLateOnesAtOnce) {
  CancellationTokenSource cts;
  std::vector<std::string> ran;
  auto a = cts.Token().Register([&] { ran.push_back("a"); });
  auto dropped = cts.Token().Register([&] { ran.push_back("dropped"); });
  auto b = cts.Token().Register([&] { ran.push_back("b"); });
  // Disposing takes the callback out before Cancel, so "dropped" is missing from the expected
  // list.
  dropped.Dispose();
  EXPECT_FALSE(cts.Token().IsCancellationRequested());
  cts.Cancel();
  cts.Cancel();
  // The token is already cancelled, so Register runs this callback straight away. The second
  // Cancel above adds nothing.
  auto late = cts.Token().Register([&] { ran.push_back("late"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "late"}));
  EXPECT_TRUE(cts.Token().IsCancellationRequested());
  EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceledError);
  // A default token has no source behind it, so nothing could ever cancel it.
  EXPECT_FALSE(engine::CancellationToken().CanBeCanceled());
}

// ---- delays, the first of two, timeouts ----

TEST_F(TaskSources, ARealTimeDelayRunsThroughTimeScaleZeroAndNeverEndsInTheFrameItBegan) {
  engine::Time::SetTimeScale(0);
  Task<> zero = engine::DelayRealtime(0);
  Task<> delay = engine::DelayRealtime(1);
  // Even a delay of 0 waits for the next Step, so a caller never sees it finished in the frame
  // that began it.
  EXPECT_EQ(Outcome(zero), "pending");
  HeadlessBackend::Step();
  EXPECT_EQ(Outcome(zero), "done");
  HeadlessBackend::StepSeconds(0.9f);
  EXPECT_EQ(Outcome(delay), "pending");
  // About 1.1 s have now been stepped, past the 1 s delay although scaled time stood still
  // throughout.
  HeadlessBackend::StepSeconds(0.2f);
  EXPECT_EQ(Outcome(delay), "done");
}

TEST_F(TaskSources, ACancelledDelayEndsAtOnceAndDropsItsPostedCallback) {
  CancellationTokenSource cts;
  Task<> delay = engine::DelayRealtime(60, cts.Token());
  EXPECT_FALSE(scheduler().Idle());
  cts.Cancel();
  EXPECT_EQ(Outcome(delay), "cancelled");
  // The 60 s timer must leave the scheduler along with the delay; otherwise it would stay posted
  // long after the wait had ended.
  EXPECT_TRUE(scheduler().Idle());

  // With a token that is already cancelled, the delay comes back finished and posts no timer.
  Task<> already = engine::DelayRealtime(60, cts.Token());
  EXPECT_EQ(Outcome(already), "cancelled");
  EXPECT_TRUE(scheduler().Idle());
}

TEST_F(TaskSources, WhenAnyNamesTheFirstTaskToCompleteAndLeavesTheResultsToTheCaller) {
  TaskCompletionSource<int> a, b;
  Task<int> race = engine::WhenAny(a.task(), b.task());
  // b is completed first, so the race gives its zero-based index, 1; completing a afterwards
  // doesn't change that.
  b.TrySetResult(2);
  a.TrySetResult(1);
  EXPECT_EQ(Outcome(race), "1");
  EXPECT_EQ(a.task().Result(), 1);
  EXPECT_EQ(b.task().Result(), 2);

  // The first task is already complete, so index 0 wins without a frame. The two tasks may have
  // different result types.
  Task<int> done = engine::WhenAny(Task<int>::FromResult(7), engine::DelayRealtime(1));
  EXPECT_EQ(Outcome(done), "0");
}

TEST_F(TaskSources, WithTimeoutGivesTheResultTheErrorOrNothingWhicheverComesFirst) {
  struct Case {
    const char* name;
    float completeAfter;  // real seconds; < 0: never
    bool fails;
    std::string outcome;
  };
  const Case cases[] = {
      {"in time", 0.5f, false, "5"},
      {"fails in time", 0.5f, true, "load failed"},
      {"too late", 1.5f, false, "timed out"},
      {"never", -1, false, "timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays in scope through the stepping below. In the "never" case, dropping it early would
    // cancel the task before the timeout could be reached.
    TaskCompletionSource<int> source;
    Task<std::optional<int>> waited = engine::WithTimeout(source.task(), 1);
    // The timeout is 1 s and 2 s are stepped, so 0.5 s falls inside it. At 1.5 s the callback
    // still runs and completes a source whose wait has already given up.
    if (c.completeAfter >= 0) {
      scheduler().Post(
          [source, fails = c.fails]() mutable {
            if (fails) {
              source.TrySetException(std::make_exception_ptr(std::runtime_error("load failed")));
            } else {
              source.TrySetResult(5);
            }
          },
          c.completeAfter);
    }
    HeadlessBackend::StepSeconds(2);
    ASSERT_TRUE(waited.IsCompleted());
    std::string outcome;
    try {
      const std::optional<int> value = waited.Result();
      // An empty optional means the time ran out; an error from the source is rethrown by Result
      // and caught below.
      outcome = value ? std::to_string(*value) : "timed out";
    } catch (const std::exception& e) {
      outcome = e.what();
    }
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_TRUE(scheduler().Idle()) << "the timer of a finished wait is still posted";
  }
}

TEST_F(TaskSources, WithTimeoutOfAVoidTaskTellsWhetherItCompletedInTime) {
  // slow is never completed but stays alive to the end of the test, so its wait ends by timeout
  // and not by cancellation.
  TaskCompletionSource<> quick, slow;
  Task<bool> inTime = engine::WithTimeout(quick.task(), 1);
  Task<bool> late = engine::WithTimeout(slow.task(), 1);
  // Completes at 0.2 s, inside the 1 s limit, and the 1.5 s stepped next takes the other wait past
  // it.
  scheduler().Post([quick]() mutable { quick.TrySetResult(); }, 0.2);
  HeadlessBackend::StepSeconds(1.5f);
  EXPECT_EQ(Outcome(inTime), "1");
  EXPECT_EQ(Outcome(late), "0");
}

}  // namespace
