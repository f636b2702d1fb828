#include "engine/core/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Runtime* Runtime::current_ = nullptr;

namespace {
// Marks the run as walking its components for the scope.
struct Dispatching {
  int& depth;
  explicit Dispatching(int& d) : depth(d) { ++depth; }
  ~Dispatching() { --depth; }
};
}  // namespace

Runtime& Runtime::Current() {
  if (!current_) current_ = new Runtime();
  return *current_;
}

void Runtime::Reset() {
  delete current_;
  current_ = nullptr;
}

Runtime::~Runtime() {
  // The runtime stays reachable while it tears down: destroy callbacks and
  // per-run state may still call into it.
  Runtime* previous = current_;
  current_ = this;
  DestroyAll();
  scheduler_.Shutdown();
  hooks_.clear();
  globals_.clear();
  while (!globalOrder_.empty()) globalOrder_.pop_back();
  scheduler_.Shutdown();
  current_ = previous == this ? nullptr : previous;
}

void Guarded(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + ": " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + ": unknown error");
  }
}

ListenerToken Runtime::AddFrameHook(FramePhase phase, std::function<void()> fn) {
  hooks_.push_back(Hook{++nextHook_, phase, std::move(fn)});
  return nextHook_;
}

void Runtime::RemoveFrameHook(ListenerToken token) {
  std::erase_if(hooks_, [token](const Hook& h) { return h.token == token; });
}

void Runtime::RunHooks(FramePhase phase) {
  // Hooks added while running start with the next frame.
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n && i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    auto fn = hooks_[i].fn;
    Guarded("frame hook", fn);
  }
}

void Runtime::RegisterComponent(Component* c) {
  if (!components_.empty() && c->executionOrder() < components_.back()->executionOrder()) orderBroken_ = true;
  components_.push_back(c);
  if (c->callbacks_ & Component::kFixedUpdate) fixedUpdaters_.push_back(c);
  if (c->callbacks_ & Component::kUpdate) updaters_.push_back(c);
  if (c->callbacks_ & Component::kLateUpdate) lateUpdaters_.push_back(c);
}

// Between the passes of a frame, never inside one: a pass walks the list by
// index.
void Runtime::KeepExecutionOrder() {
  auto byOrder = [](const Component* a, const Component* b) { return a->executionOrder() < b->executionOrder(); };
  if (orderBroken_) {
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) {
      std::stable_sort(list->begin(), list->end(), byOrder);
    }
  }
  orderBroken_ = false;
  std::stable_sort(pendingStarts_.begin(), pendingStarts_.end(), byOrder);
}

void Runtime::RunStarts() {
  KeepExecutionOrder();
  // Start may create components that need their own Start in this pass.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i];
    if (c->destroyed_ || c->started_) continue;
    if (!c->live_) {
      c->startQueued_ = false;  // queued again when enabled
      continue;
    }
    c->started_ = true;
    c->startQueued_ = false;
    try {
      c->Start();
    } catch (const std::exception& e) {
      Log::Error("Start of '" + c->name() + "': " + e.what());
    }
  }
  pendingStarts_.clear();
}

void Runtime::ForgetDestroyed() {
  auto destroyed = [](Component* c) { return c->destroyed_; };
  for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &pendingStarts_}) {
    std::erase_if(*list, destroyed);
  }
}

template <class F>
void Runtime::ForEachLive(const std::vector<Component*>& list, F&& f) {
  // By index up to the count at the start: components made during the pass
  // wait for the next one (they have not started yet anyway).
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->destroyed_ || !c->live_ || !c->started_) continue;
    try {
      f(c);
    } catch (const std::exception& e) {
      Log::Error("Component on '" + c->name() + "': " + e.what());
    } catch (...) {
      Log::Error("Component on '" + c->name() + "': unknown error");
    }
  }
}

void Runtime::Step(float realDeltaTime) {
  Dispatching frame(dispatching_);
  Clock& k = clock_;
  if (realDeltaTime < 0) realDeltaTime = 0;
  k.frameCount += 1;
  k.unscaledDeltaTime = std::min(realDeltaTime, Time::maximumDeltaTime);
  k.deltaTime = k.unscaledDeltaTime * k.timeScale;
  k.unscaledTime += k.unscaledDeltaTime;
  k.time += k.deltaTime;
  k.realtime += realDeltaTime;

  if (sceneLoadStep_) {
    auto step = std::move(sceneLoadStep_);
    sceneLoadStep_ = nullptr;
    Guarded("scene load", step);
  }
  RunStarts();

  // Physics steps catch up with the frame's time; the tolerance lets a
  // step land on the frame time it was due at despite the rounding.
  const double fixed = Time::fixedDeltaTime();
  while (k.fixedTime + fixed <= k.time + 1e-6) {
    k.fixedTime += fixed;
    k.inFixedStep = true;
    ForEachLive(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
    RunHooks(FramePhase::PhysicsStep);
    if (triggerStep_) Guarded("trigger step", triggerStep_);
    k.inFixedStep = false;
    RunStarts();
  }

  RunHooks(FramePhase::Input);
  RunStarts();

  ForEachLive(updaters_, [](Component* c) { c->Update(); });
  RunHooks(FramePhase::Update);

  scheduler_.RunRoutineStep();
  RunHooks(FramePhase::Routines);

  ForEachLive(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  RunHooks(FramePhase::Render);

  scheduler_.RunEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);

  FlushDestroys();
}

void Runtime::QueueDestroy(Component* c) { destroyComponents_.push_back(c->weak_from_this()); }

void Runtime::FlushDestroys() {
  // A pass's callbacks may queue more destroys; each round takes what the
  // last one queued. Whatever a round frees, a later round sees only as an
  // expired handle.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto objects = std::exchange(destroyObjects_, {});
    auto comps = std::exchange(destroyComponents_, {});
    std::vector<std::shared_ptr<GameObject>> dropped;
    for (auto& w : objects) {
      auto g = w.lock();
      if (!g || g->destroyed_) continue;
      g->DestroyNow();
      dropped.push_back(g->Unlink());
    }
    std::vector<std::shared_ptr<Component>> droppedComps;
    for (auto& w : comps) {
      auto held = std::static_pointer_cast<Component>(w.lock());
      if (!held || held->destroyed_) continue;
      Component* c = held.get();
      GameObject* owner = c->owner_;
      if (c->live_) {
        c->live_ = false;
        Guarded("OnDisable", [c] { c->OnDisable(); });
      }
      c->StopAllCoroutines();
      if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
      c->destroyed_ = true;
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        droppedComps.push_back(*it);
        list.erase(it);
      }
    }
    ForgetDestroyed();
    // Objects and components are freed here, after nothing refers to them.
    dropped.clear();
    droppedComps.clear();
  }
}

void Runtime::DestroyScene() {
  auto roots = std::exchange(sceneRoots_, {});
  for (auto& g : roots) g->DestroyNow();
  for (auto& g : roots) g->attached_ = false;
  ForgetDestroyed();
  roots.clear();
}

void Runtime::DestroyAll() {
  std::vector<std::shared_ptr<GameObject>> all = sceneRoots_;
  all.insert(all.end(), keptRoots_.begin(), keptRoots_.end());
  for (auto& g : all) g->DestroyNow();
  ForgetDestroyed();
  pendingStarts_.clear();
  sceneRoots_.clear();
  keptRoots_.clear();
  all.clear();
  destroyObjects_.clear();
  destroyComponents_.clear();
  components_.clear();
  fixedUpdaters_.clear();
  updaters_.clear();
  lateUpdaters_.clear();
}

template <class F>
void Runtime::ForEachEnabled(const char* what, F&& f) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->destroyed_ || !c->live_) continue;
    Guarded(what, [&] { f(c); });
  }
}

void Runtime::SendApplicationPause(bool paused) {
  Dispatching callbacks(dispatching_);
  ForEachEnabled("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}
void Runtime::SendApplicationFocus(bool focused) {
  Dispatching callbacks(dispatching_);
  ForEachEnabled("OnApplicationFocus", [focused](Component* c) { c->OnApplicationFocus(focused); });
}
void Runtime::SendApplicationQuit() {
  if (quitting_) return;
  quitting_ = true;
  Dispatching callbacks(dispatching_);
  ForEachEnabled("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
