#pragma once
// A tween record, and the handle a caller keeps.
//
// The manager stores the records by slot. Every operation that returns a
// TweenCore returns a copy, and that copy is the caller's handle: operations
// use only its ID and Index. A handle is live while the stored record in slot
// Index is valid and carries the same ID; fluent calls on a handle that is not
// live (finished, killed, or the default handle) do nothing.
//
// A handle's other fields are a snapshot of the record at its creation. It
// carries no callbacks, so keeping a handle never keeps a tween's captured
// state alive.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/tween/EasingFunction.h"
#include "framework/tween/PlayerLoop.h"

namespace KIT {

class TweenCore {
 public:
  // A stored callback, in a heap cell of its own so that it stays at one
  // address while a step runs it, even when it adds listeners or makes the
  // manager's storage grow.
  template <class Signature>
  using Callback = std::shared_ptr<const std::function<Signature>>;

  // The curve every new record starts with: Linear.
  static constexpr EasingFunction::Function defaultEasing = &EasingFunction::Linear;

  std::int32_t ID = 0;     // from the manager's counter; 0 never names a tween
  std::int32_t Index = 0;  // the slot in the manager's storage
  KIT::PlayerLoop PlayerLoop = KIT::PlayerLoop::Frame;
  bool IsValid = false;    // from creation until finished or killed
  // Called once, in the step in which the tween reaches its end.
  std::vector<Callback<void()>> onComplete;
  // Called in every step after the delay, with the seconds since the delay ended.
  std::vector<Callback<void(float)>> onUpdate;
  // Called in every step after the delay, with the eased progress.
  Callback<void(float)> onProgress;
  // For a tween that writes a scene object: whether that object still
  // exists, asked before each step (see TweenManager::EndWithTarget).
  Callback<bool()> targetAlive;
  // Maps (0, 1, linear progress) to the eased progress.
  EasingFunction::Function function = nullptr;
  float duration = 0;  // seconds after the delay
  float elapsed = 0;   // seconds stepped so far, the delay included
  float delay = 0;     // seconds before the first callback

  // Fills this (stored) record as a new live tween and returns its handle.
  // Only the manager calls it.
  TweenCore Create(int id, int index, float duration, std::function<void(float)> onProgress,
                   KIT::PlayerLoop playerLoop);

  // Fluent calls on a handle: each acts on the stored record when the handle
  // is live and returns the handle it was called on.
  TweenCore Delay(float seconds) const;
  // A number outside 0..31 logs a warning and keeps the record Linear.
  TweenCore Ease(KIT::Ease easing) const;
  TweenCore OnUpdate(std::function<void(float)> onUpdate) const;
  TweenCore OnComplete(std::function<void()> onComplete) const;

  // elapsed >= duration + delay on a valid record, read on this value: on a
  // kept handle (a creation snapshot) it is true only for a tween created
  // with a duration of 0 or less.
  bool IsFinished() const { return IsValid && elapsed >= duration + delay; }

 private:
  // This record without its callbacks: what a caller keeps.
  TweenCore Handle() const;
};

}  // namespace KIT
