#pragma once
// The context of one run of the game: the scene, every live component, the
// clock, the scheduler of routines and tasks, the frame hooks of the
// subsystems, and the per-run state of the layers above (Global<T>). A test
// calls Runtime::Reset() to start from a clean run.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Component;
class GameObject;
class Object;

class Runtime {
 public:
  static Runtime& Current();
  // Destroys every object, routine, task and per-run state; the next call to
  // Current() starts a fresh run.
  static void Reset();

  // Per-run state of a subsystem, made on first use and destroyed (in reverse
  // order of making) when the run is reset.
  template <class T>
  T& Global() {
    auto it = globals_.find(std::type_index(typeid(T)));
    if (it != globals_.end()) return *static_cast<T*>(it->second.get());
    auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    T* raw = static_cast<T*>(holder.get());
    globals_.emplace(std::type_index(typeid(T)), holder);
    globalOrder_.push_back(std::move(holder));
    return *raw;
  }
  template <class T>
  bool HasGlobal() const { return globals_.count(std::type_index(typeid(T))) != 0; }

  // Subsystem steps run at fixed places of the frame (see FrameLoop.h).
  ListenerToken AddFrameHook(FramePhase phase, std::function<void()> fn);
  void RemoveFrameHook(ListenerToken token);

  // One frame of `realDeltaTime` seconds of real time.
  void Step(float realDeltaTime);

  // The application's pause, focus and quit, delivered to live components.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  bool quitting() const { return quitting_; }
  // Set by Application::Quit; the backend ends its loop.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Scheduler& scheduler() { return scheduler_; }

  // ---- clock (read through Time) ----
  // The running times add up in double precision: summed in floats, the
  // frame time and the physics-step time drift seconds apart within an hour.
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double realtime = 0;
    float timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
  };
  Clock& clock() { return clock_; }

  // ---- objects (used by GameObject) ----
  std::vector<std::shared_ptr<GameObject>>& sceneRoots() { return sceneRoots_; }
  std::vector<std::shared_ptr<GameObject>>& keptRoots() { return keptRoots_; }
  const std::vector<Component*>& components() const { return components_; }
  void RegisterComponent(Component* c);
  void QueueStart(Component* c) { pendingStarts_.push_back(c); }
  // Queued destroys are held by weak handles: a destroy pass may free what an
  // earlier queue entry names (a component whose object went first).
  void QueueDestroy(std::weak_ptr<GameObject> g) { destroyObjects_.push_back(std::move(g)); }
  void QueueDestroy(Component* c);
  // Destroys every object of the scene now; kept objects stay.
  void DestroyScene();
  // Scene loads are completed by the scene manager at the start of a frame.
  std::function<void()>& sceneLoadStep() { return sceneLoadStep_; }
  // True while a frame runs or the application's callbacks are delivered:
  // the run is walking its components, so the scene must not go now.
  bool inFrame() const { return dispatching_ > 0; }
  // The physics world's trigger pass (enter, stay, exit), run in every
  // physics step after the PhysicsStep hooks.
  std::function<void()>& triggerStep() { return triggerStep_; }

  ~Runtime();

 private:
  Runtime() = default;
  void RunStarts();
  void KeepExecutionOrder();
  template <class F>
  void ForEachLive(const std::vector<Component*>& list, F&& f);
  void ForgetDestroyed();
  template <class F>
  void ForEachEnabled(const char* what, F&& f);
  void RunHooks(FramePhase phase);
  void FlushDestroys();
  void DestroyAll();

  static Runtime* current_;

  Clock clock_;
  Scheduler scheduler_;
  std::vector<std::shared_ptr<GameObject>> sceneRoots_;
  std::vector<std::shared_ptr<GameObject>> keptRoots_;
  std::vector<Component*> components_;  // by execution order, then as made
  // Those of components_ whose class has the callback, in the same order.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  bool orderBroken_ = false;  // one came in out of order since the last sort
  std::vector<Component*> pendingStarts_;
  std::vector<std::weak_ptr<GameObject>> destroyObjects_;
  std::vector<std::weak_ptr<Object>> destroyComponents_;
  int dispatching_ = 0;
  struct Hook {
    ListenerToken token;
    FramePhase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  ListenerToken nextHook_ = 0;
  std::function<void()> sceneLoadStep_;
  std::function<void()> triggerStep_;
  bool quitting_ = false;
  bool quitRequested_ = false;
  std::unordered_map<std::type_index, std::shared_ptr<void>> globals_;
  std::vector<std::shared_ptr<void>> globalOrder_;
};

// Runs `fn`, logging an exception instead of letting it end the frame.
void Guarded(const char* what, const std::function<void()>& fn);

}  // namespace engine
