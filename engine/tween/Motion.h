#pragma once
// Motions: values that describe timed changes and compose into larger ones.
// A motion is made by a builder (a property tween of Properties.h, Float,
// Call, a Sequence, Parallel), shaped by the modifiers below, and started
// with Play, which returns the Handle of the running tween. Copies are cheap
// and independent: a modifier returns a new motion and never changes one
// already placed in a sequence or playing. One motion may be played many
// times; each play starts from its own state.
//
//   glide::Sequence bounce;
//   bounce.Append(glide::Scale(t, 0.8f, 0.08f));
//   bounce.Append(glide::Scale(t, 1.0f, 0.15f));
//   bounce.AppendCallback([this] { done = true; });
//   Handle h = bounce.Loop(2, LoopType::YoYo).Play();
//
// Timing rules:
//  - A motion waits its delay, then plays its loops; the delay is not
//    repeated. A yo-yo loop plays backwards every second loop.
//  - A property tween reads its start from the target when it first moves
//    (the end of the delay, or when its sequence reaches it), so a tween
//    placed after another on the same property starts where that one ends.
//    Restarting a loop puts every tween inside back to its start.
//  - The ease shapes a motion's own time; on a sequence it shapes the time
//    of the whole. Property tweens and Float start with OutQuad, every other
//    motion with Linear.
//  - On-update runs in every step that moves the motion (past its delay),
//    on-complete when it reaches its end; a call runs each time the
//    playhead passes it going forwards. A step that jumps over parts of a
//    sequence still plays them, in order, with their callbacks.
//  - A step that lands exactly on a loop boundary shows the end of that
//    loop; the next step starts the next one.
//  - A motion of zero length happens in one step and plays once, whatever
//    its loops say. An endless motion inside a sequence plays once (logged).
//  - A tween ends at once, without any callback, when an object it writes
//    or is linked to (LinkTo) is gone; this is tested at each of its steps.
//
// Tweens are stepped once per frame, after the components' frame updates,
// by the scaled frame time (or the unscaled one: Clock::Real). Nothing else
// holds them: the game's own tween manager and its pause do not reach them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Clock.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Handle.h"
#include "engine/tween/LoopType.h"

namespace engine {
class Object;
}

namespace engine::glide {

class Motion;

namespace detail {
struct Plan;
// A motion over a description the builders filled.
Motion FromPlan(std::shared_ptr<Plan> plan);
}  // namespace detail

class Motion {
 public:
  // Nothing: zero length, it completes in its first step.
  Motion();

  Motion Ease(glide::Ease ease) const&;
  Motion Ease(glide::Ease ease) &&;
  // Seconds before the first loop (a negative delay is none).
  Motion Delay(float seconds) const&;
  Motion Delay(float seconds) &&;
  // `count` loops in all (kEndless: until killed; less than 1: one).
  Motion Loop(int count, LoopType type = LoopType::Restart) const&;
  Motion Loop(int count, LoopType type = LoopType::Restart) &&;
  // Callbacks add up: each call adds one more, run in the order added.
  Motion OnUpdate(std::function<void()> callback) const&;
  Motion OnUpdate(std::function<void()> callback) &&;
  Motion OnComplete(std::function<void()> callback) const&;
  Motion OnComplete(std::function<void()> callback) &&;
  // Ends the tween when `object` is gone (for a Float or a call that works
  // on it).
  Motion LinkTo(const Object& object) const&;
  Motion LinkTo(const Object& object) &&;

  // Delay plus every loop, in seconds; infinite when endless.
  float Duration() const;

  Handle Play(Clock clock = Clock::Game) const;

 protected:
  explicit Motion(std::shared_ptr<detail::Plan> plan);
  // The description, copied first when another value shares it.
  detail::Plan& Edit();
  const std::shared_ptr<detail::Plan>& plan() const { return plan_; }

 private:
  friend class Sequence;
  friend Motion detail::FromPlan(std::shared_ptr<detail::Plan> plan);
  template <class F>
  Motion Modified(F&& change) const&;
  template <class F>
  Motion Modified(F&& change) &&;

  std::shared_ptr<detail::Plan> plan_;
};

// Motions placed on one timeline; the sequence is itself a motion. Times are
// seconds from the sequence's start; its length is the end of the last thing
// placed (intervals included).
class Sequence : public Motion {
 public:
  Sequence();

  // At the current end.
  Sequence& Append(const Motion& motion);
  // At the start of the motion, interval or callback placed last.
  Sequence& Join(const Motion& motion);
  // At `seconds` from the start.
  Sequence& Insert(float seconds, const Motion& motion);
  // Lengthens the sequence by `seconds` of nothing.
  Sequence& AppendInterval(float seconds);
  // A call at the current end.
  Sequence& AppendCallback(std::function<void()> callback);

 private:
  float lastStart_ = 0;
};

// The motions all start together; the group lasts as long as the longest.
Motion Parallel(const std::vector<Motion>& motions);

// `set` gets from + (to - from) * eased progress in every step.
Motion Float(float from, float to, float duration, std::function<void(float)> set);

// A call of zero length.
Motion Call(std::function<void()> callback);

// `callback` after `seconds`, on the given clock.
Handle DelayedCall(float seconds, std::function<void()> callback, Clock clock = Clock::Game);

}  // namespace engine::glide
