/*
 * Turns builder and modifier calls into plans, the shared descriptions that the player runs. Later
 * changes go through Edit, which clones a plan that anyone else still holds, so copies, parent
 * sequences and running tweens can share one. Modifiers return a new motion, while the placing
 * calls of a sequence change that sequence in place and grow its length. Play passes the plan on
 * without copying it, and nothing moves during the call.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/MotionPlan.h"
#include "engine/tween/Player.h"

namespace engine::glide {

using detail::Plan;

namespace detail {
Motion FromPlan(std::shared_ptr<Plan> plan) { return Motion(std::move(plan)); }
}  // namespace detail

Motion::Motion() : plan_(std::make_shared<Plan>()) {}
Motion::Motion(std::shared_ptr<Plan> plan) : plan_(std::move(plan)) {}

Plan& Motion::Edit() {
  // A count above one means a copy, a parent sequence or a running tween holds this plan too. The
  // clone still shares the children's plans, which are const. A moved-from motion has no plan and
  // must be assigned before it gets here.
  if (plan_.use_count() > 1) plan_ = std::make_shared<Plan>(*plan_);
  return *plan_;
}

template <class F>
Motion Motion::Modified(F&& change) const& {
  Motion copy(*this);
  change(copy.Edit());
  return copy;
}

template <class F>
Motion Motion::Modified(F&& change) && {
  // A temporary edits its own plan, so a chain such as Call(f).Delay(1).Loop(2) clones nothing.
  change(Edit());
  return std::move(*this);
}

Motion Motion::Ease(glide::Ease ease) const& { return Modified([ease](Plan& s) { s.ease = ease; }); }
Motion Motion::Ease(glide::Ease ease) && {
  return std::move(*this).Modified([ease](Plan& s) { s.ease = ease; });
}

namespace {
auto SetDelay(float seconds) {
  return [seconds](Plan& s) { s.delay = seconds > 0 ? seconds : 0; };
}
auto SetLoop(int count, LoopType type) {
  return [count, type](Plan& s) {
    // Of the negative counts only kEndless passes; 0 or -5 becomes 1, since a plan reads any
    // negative count as endless.
    s.loops = count == kEndless ? kEndless : std::max(count, 1);
    s.loopType = type;
  };
}
auto AddUpdate(std::function<void()> callback) {
  return [cb = std::move(callback)](Plan& s) mutable {
    if (cb) s.onUpdate.push_back(std::move(cb));
  };
}
auto AddComplete(std::function<void()> callback) {
  return [cb = std::move(callback)](Plan& s) mutable {
    if (cb) s.onComplete.push_back(std::move(cb));
  };
}
auto AddLink(const Object& object) {
  return [link = object.weak_from_this()](Plan& s) { s.links.push_back(link); };
}
}  // namespace

Motion Motion::Delay(float seconds) const& { return Modified(SetDelay(seconds)); }
Motion Motion::Delay(float seconds) && { return std::move(*this).Modified(SetDelay(seconds)); }
Motion Motion::Loop(int count, LoopType type) const& { return Modified(SetLoop(count, type)); }
Motion Motion::Loop(int count, LoopType type) && { return std::move(*this).Modified(SetLoop(count, type)); }
Motion Motion::OnUpdate(std::function<void()> callback) const& { return Modified(AddUpdate(std::move(callback))); }
Motion Motion::OnUpdate(std::function<void()> callback) && {
  return std::move(*this).Modified(AddUpdate(std::move(callback)));
}
Motion Motion::OnComplete(std::function<void()> callback) const& {
  return Modified(AddComplete(std::move(callback)));
}
Motion Motion::OnComplete(std::function<void()> callback) && {
  return std::move(*this).Modified(AddComplete(std::move(callback)));
}
Motion Motion::LinkTo(const Object& object) const& { return Modified(AddLink(object)); }
Motion Motion::LinkTo(const Object& object) && { return std::move(*this).Modified(AddLink(object)); }

float Motion::Duration() const { return plan_->Total(); }

Handle Motion::Play(Clock clock) const { return detail::Player::Current().Play(plan_, clock); }

// ---- sequences ----

Sequence::Sequence() = default;

Sequence& Sequence::Insert(float seconds, const Motion& motion) {
  if (seconds < 0) seconds = 0;
  // Held before Edit runs: when a sequence is placed in itself, this extra reference makes Edit
  // clone, so the plan never becomes its own child.
  std::shared_ptr<const Plan> child = motion.plan();
  if (child->endless()) {
    Log::Warning("glide: an endless motion in a sequence plays its loop once");
    auto once = std::make_shared<Plan>(*child);
    once->loops = 1;
    child = std::move(once);
  }
  Plan& s = Edit();
  // The upper bound puts a motion after those with the same start: with starts 0, 0.5 and 0.5, a
  // new 0.5 goes last, so ties keep the order placed.
  const auto at = std::upper_bound(s.children.begin(), s.children.end(), seconds,
                                   [](float t, const Plan::Child& c) { return t < c.start; });
  const float end = seconds + child->Total();
  s.children.insert(at, Plan::Child{seconds, std::move(child)});
  s.cycle = std::max(s.cycle, end);
  lastStart_ = seconds;
  return *this;
}

Sequence& Sequence::Append(const Motion& motion) { return Insert(plan()->cycle, motion); }

Sequence& Sequence::Join(const Motion& motion) {
  // After two appended motions of 0.5 s each this is 0.5, so the joined one runs beside the
  // second; a further Join lands there too.
  const float at = lastStart_;
  Insert(at, motion);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Plan& s = Edit();
  // Set before the cycle grows, so that a following Join starts with the gap and not after it.
  lastStart_ = s.cycle;
  if (seconds > 0) s.cycle += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return Append(Call(std::move(callback))); }

Motion Parallel(const std::vector<Motion>& motions) {
  Sequence group;
  for (const Motion& m : motions) group.Insert(0, m);
  return group;
}

// ---- plain motions ----

Motion Float(float from, float to, float duration, std::function<void(float)> set) {
  auto s = std::make_shared<Plan>();
  s->kind = Plan::Kind::Tween;
  s->ease = Ease::OutQuad;
  // Zero length makes the player use a progress of 1, so the setter gets `to` in a single step.
  s->cycle = duration > 0 ? duration : 0;
  s->property.channel = detail::Channel::Float;
  s->property.mask = 1;
  s->property.hasFrom = true;
  s->property.from[0] = from;
  s->property.to[0] = to;
  s->property.setter = std::move(set);
  return detail::FromPlan(std::move(s));
}

Motion Call(std::function<void()> callback) {
  auto s = std::make_shared<Plan>();
  s->kind = Plan::Kind::Call;
  s->call = std::move(callback);
  return detail::FromPlan(std::move(s));
}

Handle DelayedCall(float seconds, std::function<void()> callback, Clock clock) {
  return Call(std::move(callback)).Delay(seconds).Play(clock);
}

}  // namespace engine::glide
