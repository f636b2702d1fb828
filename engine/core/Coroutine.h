#pragma once
// Routines and tasks: the two kinds of timed sequences of the game, both C++20
// coroutines resumed by the frame loop on the main thread.
//
// A Routine belongs to a component (Component::StartCoroutine). It runs at
// once up to its first wait and ends when it returns or when its owner is
// deactivated or destroyed, whichever comes first.
//
// A Task<T> is an asynchronous sequence: it starts at once when called, runs
// until it waits, and completes with a value or an error. Awaiting a task
// gives its value or rethrows its error. A task nobody awaits runs to its end;
// an error nobody observed is logged (a cancellation is not). A task can also
// stand for a callback (TaskCompletionSource.h); the waits with a timeout and
// the first of two tasks are in TaskWaits.h.
//
// The waits, usable in both:
//   co_await WaitForSeconds(s);          scaled game time (stands still at time scale 0)
//   co_await WaitForSecondsRealtime(s);  real time
//   co_await NextFrame();                the routine step of the next frame
//   co_await WaitForFrames(n);           n frames later
//   co_await WaitForEndOfFrame();        the end of the current frame
//   co_await WaitUntil(predicate);       checked at each routine step
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Scheduler.h"

namespace engine {

class Component;

struct RoutineState {
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  bool running = false;
  bool stopRequested = false;
  bool done() const { return !handle; }
  // Ends the routine now, or at its next wait when it is the one running.
  void Stop();
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() {
      state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      return Routine(state);
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto st = h.promise().state;
        st->running = false;
        st->handle = {};
        h.destroy();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();
  // The routine was made but never started: its frame is still suspended.
  std::shared_ptr<RoutineState> Release() { return std::move(state_); }

 private:
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<RoutineState> state_;
};

// ---- helpers shared by the awaiters ----
namespace detail {

template <class P>
constexpr bool IsRoutine = std::is_same_v<P, Routine::promise_type>;

// Marks the routine as no longer running; ends it when it asked to stop while
// it was running. Returns false when the frame was destroyed.
template <class P>
bool OnSuspend(std::coroutine_handle<P> h) {
  if constexpr (IsRoutine<P>) {
    auto st = h.promise().state;
    st->running = false;
    if (st->stopRequested) {
      st->handle = {};
      h.destroy();
      return false;
    }
  }
  return true;
}

template <class P>
Scheduler::Entry EntryFor(std::coroutine_handle<P> h) {
  Scheduler::Entry e;
  e.handle = h;
  if constexpr (IsRoutine<P>) {
    e.guard = h.promise().state;
    e.guarded = true;
  }
  return e;
}

Scheduler& CurrentScheduler();
int CurrentFrame();
double ScaledNow();
double RealNow();

// Resumed routines mark themselves running again.
struct ResumeMark {
  std::weak_ptr<RoutineState> state;
  void Mark() const {
    if (auto s = state.lock()) s->running = true;
  }
};

template <class P>
ResumeMark MarkFor(std::coroutine_handle<P> h) {
  if constexpr (IsRoutine<P>) return ResumeMark{h.promise().state};
  return {};
}

}  // namespace detail

class WaitAwaiterBase {
 public:
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept { mark_.Mark(); }

 protected:
  template <class P>
  void Schedule(std::coroutine_handle<P> h, Scheduler::Entry e) {
    mark_ = detail::MarkFor(h);
    if (!detail::OnSuspend(h)) return;
    detail::CurrentScheduler().Add(std::move(e));
  }
  detail::ResumeMark mark_;
};

// A wait of some seconds on the scaled game clock or on the real clock.
template <Scheduler::Kind Clock>
struct SecondsWait : WaitAwaiterBase {
  explicit SecondsWait(float s) : seconds(s) {}
  float seconds;
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto e = detail::EntryFor(h);
    e.kind = Clock;
    e.at = (Clock == Scheduler::Kind::ScaledSeconds ? detail::ScaledNow() : detail::RealNow()) + seconds;
    e.createdFrame = detail::CurrentFrame();
    Schedule(h, std::move(e));
  }
};
using WaitForSeconds = SecondsWait<Scheduler::Kind::ScaledSeconds>;
using WaitForSecondsRealtime = SecondsWait<Scheduler::Kind::RealSeconds>;

struct WaitForFrames : WaitAwaiterBase {
  explicit WaitForFrames(int n) : frames(n < 1 ? 1 : n) {}
  int frames;
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto e = detail::EntryFor(h);
    e.kind = Scheduler::Kind::Frames;
    e.frame = detail::CurrentFrame() + frames;
    Schedule(h, std::move(e));
  }
};

struct NextFrame : WaitForFrames {
  NextFrame() : WaitForFrames(1) {}
};

struct WaitForEndOfFrame : WaitAwaiterBase {
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto e = detail::EntryFor(h);
    e.kind = Scheduler::Kind::EndOfFrame;
    Schedule(h, std::move(e));
  }
};

struct WaitUntil : WaitAwaiterBase {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    auto e = detail::EntryFor(h);
    e.kind = Scheduler::Kind::Until;
    e.until = predicate;
    e.createdFrame = detail::CurrentFrame();
    Schedule(h, std::move(e));
  }
};

// ---- tasks ----

namespace detail {
void LogUnobserved(const std::exception_ptr& e);

struct TaskStateBase {
  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::coroutine_handle<> continuation;
  // Callbacks of Task::OnCompleted still to run.
  std::vector<std::function<void()>> whenDone;
  ~TaskStateBase() {
    if (error && !observed) LogUnobserved(error);
  }
};

// The task has completed: its OnCompleted callbacks run, then the sequence
// that awaits it resumes.
inline void RunCompletion(std::vector<std::function<void()>> callbacks, std::coroutine_handle<> continuation) {
  for (auto& fn : callbacks) fn();
  if (continuation) continuation.resume();
}

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      auto st = h.promise().state;
      st->done = true;
      auto cont = std::exchange(st->continuation, {});
      auto callbacks = std::exchange(st->whenDone, {});
      h.destroy();
      for (auto& fn : callbacks) fn();
      if (cont) return cont;
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() { state->error = std::current_exception(); }
  ~TaskPromiseBase() {
    // A frame destroyed before it finished (the run is ending) takes the
    // sequence that awaited it along.
    if (!state->done && state->continuation) std::exchange(state->continuation, {}).destroy();
  }
};
}  // namespace detail

namespace detail {

template <class T>
T TakeResult(TaskState<T>& s, bool move) {
  s.observed = true;
  if (s.error) std::rethrow_exception(s.error);
  if constexpr (!std::is_void_v<T>) return move ? std::move(*s.value) : *s.value;
}

template <class T>
struct TaskAwaiter {
  std::shared_ptr<TaskState<T>> state;
  ResumeMark mark{};
  std::coroutine_handle<> waiting{};
  bool await_ready() const noexcept { return state->done; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    mark = MarkFor(h);
    waiting = h;
    state->continuation = h;
    OnSuspend(h);
  }
  T await_resume() {
    waiting = {};
    mark.Mark();
    return TakeResult(*state, true);
  }
  ~TaskAwaiter() {
    if (waiting && state->continuation == waiting) state->continuation = {};
  }
};

template <class T>
class TaskBase {
 public:
  bool valid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return state_ && state_->done && state_->error; }
  // The value of a completed task; rethrows its error.
  T Result() const { return TakeResult(*state_, false); }
  auto operator co_await() const { return TaskAwaiter<T>{state_}; }
  // Runs `fn` once the task has completed (at once when it has), before the
  // sequence awaiting it resumes; the result stays for whoever awaits it.
  void OnCompleted(std::function<void()> fn) const {
    if (!state_ || !fn) return;
    if (state_->done) {
      fn();
    } else {
      state_->whenDone.push_back(std::move(fn));
    }
  }

 protected:
  TaskBase() = default;
  explicit TaskBase(std::shared_ptr<TaskState<T>> s) : state_(std::move(s)) {}
  static std::shared_ptr<TaskState<T>> Done() {
    auto s = std::make_shared<TaskState<T>>();
    s->done = true;
    return s;
  }
  std::shared_ptr<TaskState<T>> state_;
};

}  // namespace detail

template <class T>
class TaskCompletionSource;

template <class T = void>
class Task : public detail::TaskBase<T> {
 public:
  struct promise_type : detail::TaskPromiseBase<T> {
    Task get_return_object() { return Task(this->state); }
    template <class U>
    void return_value(U&& v) { this->state->value.emplace(std::forward<U>(v)); }
  };

  Task() = default;
  // A task that has already completed with `value`.
  static Task FromResult(T value) {
    auto s = detail::TaskBase<T>::Done();
    s->value.emplace(std::move(value));
    return Task(std::move(s));
  }

 private:
  friend class TaskCompletionSource<T>;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : detail::TaskBase<T>(std::move(s)) {}
};

template <>
class Task<void> : public detail::TaskBase<void> {
 public:
  struct promise_type : detail::TaskPromiseBase<void> {
    Task get_return_object() { return Task(this->state); }
    void return_void() {}
  };

  Task() = default;
  static Task Completed() { return Task(Done()); }

 private:
  friend class TaskCompletionSource<void>;
  explicit Task(std::shared_ptr<detail::TaskState<void>> s) : TaskBase(std::move(s)) {}
};

}  // namespace engine
