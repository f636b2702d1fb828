#pragma once
// Where suspended routines and tasks wait for the frame loop to resume them.
// A guarded entry belongs to a routine: it is skipped once the routine has
// been stopped (its owner deactivated or destroyed).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct RoutineState;

class Scheduler {
 public:
  enum class Kind { Frames, ScaledSeconds, RealSeconds, EndOfFrame, Until };

  struct Entry {
    std::coroutine_handle<> handle;
    std::weak_ptr<RoutineState> guard;  // empty for tasks
    bool guarded = false;
    Kind kind = Kind::Frames;
    int frame = 0;        // Frames: resume at or after this frame
    double at = 0;        // Scaled/RealSeconds: resume when the clock reaches it
    int createdFrame = 0; // seconds-waits never resume in the frame they began
    std::function<bool()> until;
  };

  // Names a posted callback, for cancelling it.
  using PostId = std::uint64_t;

  void Add(Entry e);
  // Runs a callback in the routine step of a later frame, after `realSeconds`
  // of real time (0: the next routine step). Never runs inside the caller.
  PostId Post(std::function<void()> fn, double realSeconds = 0);
  // Drops a posted callback that has not run yet; false when it has run, is
  // running or was never posted. Callable from inside any callback.
  bool Cancel(PostId id);

  void RunRoutineStep();
  void RunEndOfFrame();
  // Destroys every suspended task frame (the run is ending).
  void Shutdown();
  bool Idle() const { return waiting_.empty() && endOfFrame_.empty() && posts_.empty(); }

 private:
  struct Posted {
    std::function<void()> fn;
    double at;
    int createdFrame;
    PostId id;
    bool settled = false;  // ran, or was cancelled, in the batch being run
  };
  bool Ready(const Entry& e) const;
  static void Resume(Entry& e);

  std::vector<Entry> waiting_;
  std::vector<Entry> endOfFrame_;
  std::vector<Posted> posts_;
  std::vector<Posted> runningPosts_;  // the batch of the routine step under way
  PostId nextPost_ = 0;
};

}  // namespace engine
