/*
 * Steps running tweens by walking a tree of nodes that mirrors the plan. Advance or Complete sets
 * the elapsed time and calls Goto on the root; Goto has the move split into loops, BodyAt applies
 * the ease, and GroupAt calls Goto again for the children it reaches, each with its local time. A
 * lone tween or call played once takes the shorter StepSingle. Callbacks run in the midst of this
 * walk and may kill the tween, so dead is tested on the way back up. Step removes dead tweens only
 * after the whole list has been advanced.
 */
#include "engine/tween/Player.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/MotionPlan.h"
#include "engine/tween/PropertyAccess.h"

namespace engine::glide::detail {

namespace {

// A callback that throws is logged; the tween goes on.
template <class F>
void Safely(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("glide callback: ") + e.what());
  } catch (...) {
    Log::Error("glide callback: unknown error");
  }
}

// False once a callback killed the tween.
bool Fire(Running& r, const std::vector<std::function<void()>>& callbacks) {
  for (const auto& callback : callbacks) {
    Safely(callback);
    if (r.dead) return false;
  }
  return true;
}

bool LinksAlive(const Running& r) {
  for (const auto& link : r.root->links) {
    if (link.expired()) return false;
  }
  for (const auto& link : r.links) {
    if (link.expired()) return false;
  }
  return true;
}

// Where a node's time falls: which loop, and how far into it. At a loop
// boundary `preferEnd` picks the end of the earlier loop over the start of
// the next one.
struct Pos {
  long long loop;
  float t;
};

// `hint` is a loop to try first (the one of the last move, mostly right).
Pos PosAt(const Plan& s, float time, bool preferEnd, long long hint = 0) {
  // Needs a cycle above zero. With delay 0.5, cycle 2 and 3 loops, time 4.5 gives u = 4: the end
  // of loop 1 {1, 2} with `preferEnd`, else the start of loop 2 {2, 0}.
  const float c = s.cycle;
  float u = time - s.delay;
  if (u < 0) u = 0;
  if (s.loops >= 0 && u >= c * static_cast<float>(s.loops)) return {s.loops - 1, c};
  const float start = static_cast<float>(hint) * c;
  long long k = u > start && u < start + c ? hint : static_cast<long long>(std::floor(u / c));
  float t = u - static_cast<float>(k) * c;
  // Rounding in u / c can leave t just outside the loop.
  if (t < 0) t = 0;
  if (t > c) t = c;
  if (preferEnd && t == 0 && k >= 1) return {k - 1, c};
  return {k, t};
}

// The body's own time at (loop, t): backwards in the odd loops of a yo-yo.
float InnerOf(const Plan& s, long long loop, float t) {
  return s.loopType == LoopType::YoYo && (loop & 1) ? s.cycle - t : t;
}

void Apply(Running& r, Node& n, float e) {
  const Property& p = n.plan->property;
  // Captured once and kept through rewinds, so each loop runs from the same start instead of from
  // where the last one ended.
  if (!n.captured) {
    if (p.hasFrom) {
      for (int i = 0; i < 4; ++i) n.from[i] = p.from[i];
    } else {
      ReadProperty(p, n.from);
    }
    n.captured = true;
  }
  float v[4];
  for (int i = 0; i < 4; ++i) v[i] = n.from[i] + (p.to[i] - n.from[i]) * e;
  if (p.channel == Channel::Float) {
    if (p.setter) Safely([&] { p.setter(v[0]); });
    return;
  }
  WriteProperty(p, v);
}

void Goto(Running& r, int index, float now, bool quiet);

void RewindNode(Running& r, int index);

// The body back at its start, quietly; the parts inside a group are made
// ready to play again.
void RewindBody(Running& r, int index) {
  Node& n = r.node(index);
  const Plan& s = *n.plan;
  switch (s.kind) {
    case Plan::Kind::Tween:
      if (n.captured) Apply(r, n, 0);
      break;
    case Plan::Kind::Call:
      break;
    case Plan::Kind::Group:
      // Last to first, so that of several tweens on one property the earliest writes its start
      // last and that value stays.
      for (int i = static_cast<int>(s.children.size()) - 1; i >= 0 && !r.dead; --i) {
        if (r.node(n.first + i).started) RewindNode(r, n.first + i);
      }
      n.inner = 0;
      break;
  }
}

void RewindNode(Running& r, int index) {
  RewindBody(r, index);
  Node& n = r.node(index);
  n.at = 0;
  n.loop = 0;
  n.done = false;
}

void GroupAt(Running& r, int index, float t, bool quiet) {
  Node& n = r.node(index);
  const Plan& s = *n.plan;
  // The direction comes from the time, not from a loop number: when a yo-yo makes t fall, the
  // parts are walked in reverse.
  const bool forward = !n.innerStarted || t >= n.inner;
  n.inner = t;
  n.innerStarted = true;
  const int count = static_cast<int>(s.children.size());
  if (forward) {
    for (int i = 0; i < count; ++i) {
      const float local = t - s.children[i].start;
      // A part starts when the playhead reaches it going forwards.
      if (!r.node(n.first + i).started && local < 0) continue;
      Goto(r, n.first + i, local > 0 ? local : 0, quiet);
      if (r.dead) return;
    }
  } else {
    for (int i = count - 1; i >= 0; --i) {
      if (!r.node(n.first + i).started) continue;
      const float local = t - s.children[i].start;
      Goto(r, n.first + i, local > 0 ? local : 0, quiet);
      if (r.dead) return;
    }
  }
}

// The body at its own time `inner`.
void BodyAt(Running& r, int index, float inner, bool quiet) {
  Node& n = r.node(index);
  const Plan& s = *n.plan;
  // Zero length counts as finished, which also avoids the division by zero.
  const float e = s.cycle > 0 ? Evaluate(s.ease, inner / s.cycle) : 1;
  switch (s.kind) {
    case Plan::Kind::Tween:
      Apply(r, n, e);
      break;
    case Plan::Kind::Call:
      if (!quiet && s.call) Safely(s.call);
      break;
    case Plan::Kind::Group:
      // The ease bends the children's clock: at e = 0.25 a cycle of 2 puts them at 0.5.
      GroupAt(r, index, s.cycle > 0 ? e * s.cycle : 0, quiet);
      break;
  }
}

void MoveForward(Running& r, int index, bool entering, float prev, float now, bool quiet) {
  Node& n = r.node(index);
  const Plan& s = *n.plan;
  if (now < s.delay) return;
  const long long from = entering || prev < s.delay ? 0 : n.loop;
  const Pos to = PosAt(s, now, true, n.loop);
  n.loop = to.loop;
  // From 0.5 to 2.25 with cycle 1, loop 0 plays to its end, loop 1 in full and loop 2 to 0.25.
  // Restart rewinds between them; a yo-yo needs no rewind, as its next loop begins where this one
  // ended.
  for (long long k = from;; ++k) {
    const bool last = k >= to.loop;
    BodyAt(r, index, InnerOf(s, k, last ? to.t : s.cycle), quiet);
    if (r.dead || last) return;
    if (s.loopType == LoopType::Restart) RewindBody(r, index);
    if (r.dead) return;
  }
}

void MoveBackward(Running& r, int index, float prev, float now, bool quiet) {
  Node& n = r.node(index);
  const Plan& s = *n.plan;
  if (prev < s.delay) return;
  const long long from = n.loop;
  const Pos to = now < s.delay ? Pos{0, 0} : PosAt(s, now, false, n.loop);
  n.loop = to.loop;
  for (long long k = from;; --k) {
    const bool last = k <= to.loop;
    BodyAt(r, index, InnerOf(s, k, last ? to.t : 0), quiet);
    if (r.dead || last) return;
    // Going back, an earlier loop is entered at its end, so the body jumps there quietly before it
    // plays back to its start.
    if (s.loopType == LoopType::Restart) BodyAt(r, index, s.cycle, true);
    if (r.dead) return;
  }
}

// Moves node `index` to its time `now` (limited to its length), playing
// what lies between, then runs its on-update and, at its end, on-complete.
void Goto(Running& r, int index, float now, bool quiet) {
  Node& n = r.node(index);
  const Plan& s = *n.plan;
  const float total = s.Total();
  if (now > total) now = total;
  if (now < 0) now = 0;
  if (n.started && now == n.at && (n.done || now < total)) return;
  const bool entering = !n.started;
  const float prev = n.at;
  n.started = true;
  n.at = now;
  // Leaving the end clears done, which lets a later arrival there run on-complete again.
  if (now < total) n.done = false;

  if (s.cycle > 0) {
    if (entering || now >= prev) {
      MoveForward(r, index, entering, prev, now, quiet);
    } else {
      MoveBackward(r, index, prev, now, quiet);
    }
  } else if (now >= s.delay) {
    BodyAt(r, index, 0, quiet);
  }
  if (r.dead) return;

  if (!quiet && now >= s.delay && !Fire(r, s.onUpdate)) return;
  if (now >= total && !n.done) {
    n.done = true;
    if (!quiet) Fire(r, s.onComplete);
  }
}

// The common case, a lone tween or call played once: Goto without the loops.
void StepSingle(Running& r) {
  Node& n = r.node(0);
  const Plan& s = *n.plan;
  const float total = s.delay + s.cycle;
  const float now = r.elapsed < total ? r.elapsed : total;
  if (n.started && now == n.at) return;
  n.started = true;
  n.at = now;
  if (now < s.delay) return;
  BodyAt(r, 0, now - s.delay, false);
  if (r.dead || !Fire(r, s.onUpdate)) return;
  if (now >= total) {
    n.done = true;
    Fire(r, s.onComplete);
  }
}

void AddNodes(Running& r, int index, const Plan& s) {
  // A bare pointer: r.root keeps the whole plan tree alive as long as the nodes.
  r.node(index).plan = &s;
  const auto same = [](const std::weak_ptr<const Object>& a, const std::weak_ptr<const Object>& b) {
    // Compares owners, not objects, so it also works for links that have expired.
    return !a.owner_before(b) && !b.owner_before(a);
  };
  if (index > 0) {
    for (const auto& link : s.links) {
      bool known = false;
      for (const auto& k : r.root->links) known = known || same(k, link);
      for (const auto& k : r.links) known = known || same(k, link);
      if (!known) r.links.push_back(link);
    }
  }
  if (s.kind != Plan::Kind::Group || s.children.empty()) return;
  // Node 0 lies outside `parts`, hence the + 1. All children get their slots before the recursion,
  // which keeps siblings contiguous: a root with two children gives them 1 and 2, and the first
  // child's own pair gets 3 and 4. The resize can move nodes, so no Node reference may be held
  // across it.
  const int first = static_cast<int>(r.parts.size()) + 1;
  r.node(index).first = first;
  r.parts.resize(r.parts.size() + s.children.size());
  for (std::size_t i = 0; i < s.children.size(); ++i) AddNodes(r, first + static_cast<int>(i), *s.children[i].plan);
}

}  // namespace

Player& Player::Current() { return Runtime::Current().Global<Player>(); }

Player::Player() : runtime_(&Runtime::Current()) {
  hook_ = runtime_->AddFrameHook(FramePhase::Update, [this] { Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

Player::~Player() { runtime_->RemoveFrameHook(hook_); }

Handle Player::Play(std::shared_ptr<const Plan> plan, Clock clock) {
  auto r = std::make_shared<Running>();
  r->clock = clock;
  r->root = std::move(plan);
  AddNodes(*r, 0, *r->root);
  running_.push_back(r);
  return Handle(r);
}

void Player::Advance(Running& r, float delta) {
  if (r.dead || r.paused) return;
  if (!LinksAlive(r)) {
    r.dead = true;
    return;
  }
  // While busy, a Complete from a callback only sets completeAsked; moving the same nodes from
  // inside their own walk would overwrite `at` and `loop` halfway.
  r.busy = true;
  r.elapsed += delta;
  const Plan& s = *r.root;
  if (s.kind != Plan::Kind::Group && (s.loops == 1 || s.cycle <= 0)) {
    StepSingle(r);
  } else {
    const float total = s.Total();
    if (r.elapsed > total) r.elapsed = total;
    Goto(r, 0, r.elapsed, false);
  }
  r.busy = false;
  if (r.dead) return;
  // The natural end has already run on-complete, so a pending request is dropped here.
  if (r.node(0).done) {
    r.dead = true;
  } else if (r.completeAsked) {
    Complete(r);
  }
}

void Player::Complete(Running& r) {
  if (r.dead) return;
  if (r.busy) {
    r.completeAsked = true;
    return;
  }
  if (!LinksAlive(r)) {
    r.dead = true;
    return;
  }
  r.busy = true;
  const Plan& s = *r.root;
  if (!s.endless()) {
    r.elapsed = s.Total();
    Goto(r, 0, r.elapsed, false);
  } else {
    // With no delay, cycle 2 and elapsed 5, the loop is 2 and the target time 6. The total of an
    // endless tween is infinite, so Goto does not run the root's on-complete and it is fired here.
    const long long loop = r.elapsed > s.delay ? r.top.loop : 0;
    r.elapsed = s.delay + static_cast<float>(loop + 1) * s.cycle;
    Goto(r, 0, r.elapsed, false);
    if (!r.dead) Fire(r, s.onComplete);
  }
  r.busy = false;
  r.dead = true;
}

void Player::Step(float gameDelta, float realDelta) {
  // The count is fixed and the list indexed because callbacks may play tweens and make the vector
  // reallocate; the Running objects themselves stay put.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running* r = running_[i].get();
    Advance(*r, r->clock == Clock::Game ? gameDelta : realDelta);
  }
  std::vector<std::shared_ptr<Running>> dropped;
  std::size_t kept = 0;
  // Covers the whole list, as a tween played in this pass may be dead already. Survivors keep
  // their order: of A, a dead one and C, C moves to slot 1.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    if (running_[i]->dead) {
      dropped.push_back(std::move(running_[i]));
    } else if (kept++ != i) {
      running_[kept - 1] = std::move(running_[i]);
    }
  }
  running_.resize(kept);
  dropped.clear();  // what their callbacks hold goes now, with the list in order
}

}  // namespace engine::glide::detail
