#pragma once
// The one tween manager of a run: it stores every tween record, steps them in
// the frame pass or the physics-step pass, and releases finished and killed
// ones.
//
// Storage rules: records live in an array of slots that starts with 10 and
// doubles when full (it never shrinks). Free slots wait on a stack; the first
// tweens take slots 0, 1, 2, ...; after a doubling the highest new slot is
// taken first. The slots that the passes visit are kept in order of creation.
// A finished or killed record is marked invalid and queued; the clean-up at
// the end of each pass (and once more after the frame's late updates) takes
// the queued slots out of the visit order and pushes them on the free stack in
// order of queueing, so the slot queued last is reused first. Ids start at 1
// and only grow.
//
// A pass, unless paused: reads the number of visited slots once (tweens made
// during the pass are first stepped in the next pass of their kind), steps
// each valid record of its kind, marks each record that has reached
// duration + delay invalid and queues it, then cleans up. Inside a step the
// order is: update listeners, progress callback, completion listeners.
// A tween whose target is gone (EndWithTarget) ends before any of them.
// Callbacks may create, kill and pause tweens and grow the storage; the step
// always reads the record again from the current storage after a callback.
//
// The manager is made on first use of Instance() as per-run state and hooks
// its passes into the frame loop: the physics-step pass after the
// components' physics steps, the frame pass after the frame updates and the
// clean-up after the late updates.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/tween/PlayerLoop.h"
#include "framework/tween/TweenCore.h"

namespace engine {
class Runtime;
}

namespace KIT {

class TweenManager {
 public:
  static TweenManager& Instance();

  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A new live record of `duration` seconds; `onProgression` (may be empty)
  // receives the eased progress in each step.
  TweenCore CreateTween(float duration, std::function<void(float)> onProgression,
                        PlayerLoop playerLoop = PlayerLoop::Frame);

  // Ends the tween the handle names, if it is live, without any callback.
  // Its slot is released at the next clean-up.
  void Kill(const TweenCore& target);

  // Ties a live tween to the scene object it writes: `targetAlive` is asked
  // at the start of each of its steps, and once it answers false the tween
  // ends there without calling any of its listeners (they mostly work on
  // that object or its owner), even while it is still in its delay.
  void EndWithTarget(const TweenCore& tween, std::function<bool()> targetAlive);

  // One flag, not a count: while paused neither pass steps anything and no
  // clean-up runs; creation, kills and fluent calls still act at once.
  void PauseAll() { paused = true; }
  void ResumeAll() { paused = false; }

  // Releases the queued slots. Inside a pass it waits for that pass's own
  // clean-up, so no slot is reused while a pass runs.
  void CleanInvalidTween();

  // The stored record of a slot (`playerLoop` is not looked at); a slot
  // outside the storage throws std::out_of_range.
  TweenCore& Get(int index, PlayerLoop playerLoop);

  // One pass over the records of `pass`, each stepped by `delta` seconds.
  // The frame loop calls it through the hooks; tests may call it directly.
  void RunPass(PlayerLoop pass, float delta);
  // The clean-up after the frame's late updates, unless paused.
  void LateCleanUp();

 private:
  friend class engine::Runtime;  // makes the manager as per-run state
  friend class TweenCore;        // fluent calls reach the stored record
  TweenManager();

  // The stored record a handle names, or nullptr when the handle is not live.
  TweenCore* Live(const TweenCore& handle);

  void Execute(int slot, float delta);
  void Grow();
  void Queue(int slot);
  template <class Listener>
  void Retire(std::vector<Listener>& listeners);

  static constexpr int beginSize = 10;
  std::vector<TweenCore> tweens;
  std::vector<int> activeTweens;
  std::vector<int> freeIndices;   // top of the stack at the back
  std::vector<int> hashRemoves;   // in order of queueing; a slot is queued once
  std::vector<char> queued;       // by slot: is it in hashRemoves
  // Callbacks of released records, freed at the end of the clean-up.
  std::vector<std::shared_ptr<const void>> retired;
  std::int32_t id = 1;
  bool paused = false;
  int passDepth = 0;

  engine::Runtime* runtime = nullptr;
  std::vector<engine::ListenerToken> hooks;
};

}  // namespace KIT
