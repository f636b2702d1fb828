#include "engine/core/Scheduler.h"

#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

void Scheduler::Add(Entry e) {
  if (e.kind == Kind::EndOfFrame)
    endOfFrame_.push_back(std::move(e));
  else
    waiting_.push_back(std::move(e));
}

Scheduler::PostId Scheduler::Post(std::function<void()> fn, double realSeconds) {
  const PostId id = ++nextPost_;
  posts_.push_back(Posted{std::move(fn), Time::realtimeSinceStartup() + realSeconds, Time::frameCount(), id});
  return id;
}

bool Scheduler::Cancel(PostId id) {
  for (auto it = posts_.begin(); it != posts_.end(); ++it) {
    if (it->id != id) continue;
    // Destroyed after the erase: what it holds may post or cancel in turn.
    std::function<void()> dropped = std::move(it->fn);
    posts_.erase(it);
    return true;
  }
  for (Posted& p : runningPosts_) {
    if (p.id != id || p.settled) continue;
    p.settled = true;
    return true;
  }
  return false;
}

bool Scheduler::Ready(const Entry& e) const {
  const int frame = Time::frameCount();
  switch (e.kind) {
    case Kind::Frames: return frame >= e.frame;
    case Kind::ScaledSeconds: return frame > e.createdFrame && Time::time() >= e.at;
    case Kind::RealSeconds: return frame > e.createdFrame && Time::realtimeSinceStartup() >= e.at;
    case Kind::Until: return e.until();
    case Kind::EndOfFrame: return true;
  }
  return false;
}

void Scheduler::Resume(Entry& e) {
  if (e.guarded) {
    auto state = e.guard.lock();
    if (!state || !state->handle || state->stopRequested) return;
  }
  e.handle.resume();
}

void Scheduler::RunRoutineStep() {
  auto current = std::exchange(waiting_, {});
  std::vector<Entry> keep;
  keep.reserve(current.size());
  for (auto& e : current) {
    if (e.guarded && e.guard.expired()) continue;
    // The guarded calls capture a single reference, which std::function keeps
    // in place rather than on the heap: this runs for every waiting routine
    // in every frame.
    struct Check {
      const Scheduler* scheduler;
      const Entry* entry;
      bool ready;
    } check{this, &e, false};
    Guarded("wait condition", [&check] { check.ready = check.scheduler->Ready(*check.entry); });
    if (check.ready)
      Guarded("routine", [&e] { Resume(e); });
    else
      keep.push_back(std::move(e));
  }
  // Waits begun while resuming come after the ones that were already waiting.
  keep.reserve(keep.size() + waiting_.size());
  for (auto& e : waiting_) keep.push_back(std::move(e));
  waiting_ = std::move(keep);

  // Callbacks may post (into posts_) and cancel (marking the batch) as they run.
  runningPosts_ = std::exchange(posts_, {});
  for (std::size_t i = 0; i < runningPosts_.size(); ++i) {
    Posted& p = runningPosts_[i];
    if (p.settled || Time::frameCount() <= p.createdFrame || Time::realtimeSinceStartup() < p.at) continue;
    p.settled = true;
    const std::function<void()> fn = std::move(p.fn);
    Guarded("callback", fn);
  }
  std::vector<Posted> later;
  for (auto& p : runningPosts_) {
    if (!p.settled) later.push_back(std::move(p));
  }
  runningPosts_.clear();
  for (auto& p : posts_) later.push_back(std::move(p));
  posts_ = std::move(later);
}

void Scheduler::RunEndOfFrame() {
  // Waits for the end of frame begun now belong to the next frame's end.
  auto current = std::exchange(endOfFrame_, {});
  for (auto& e : current) {
    if (e.guarded && e.guard.expired()) continue;
    Guarded("routine", [&] { Resume(e); });
  }
}

void Scheduler::Shutdown() {
  // What a dropped callback held may post again while it goes.
  while (!posts_.empty()) std::exchange(posts_, {}).clear();
  for (int round = 0; round < 8 && !(waiting_.empty() && endOfFrame_.empty()); ++round) {
    auto all = std::exchange(waiting_, {});
    for (auto& e : endOfFrame_) all.push_back(std::move(e));
    endOfFrame_.clear();
    for (auto& e : all) {
      if (e.guarded) {
        if (auto s = e.guard.lock()) s->Stop();
      } else if (e.handle) {
        e.handle.destroy();
      }
    }
  }
  waiting_.clear();
  endOfFrame_.clear();
}

}  // namespace engine
