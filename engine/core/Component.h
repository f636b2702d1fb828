#pragma once
// A behaviour attached to a scene object. The engine calls, in this order of a
// component's life:
//   Awake      once, when the object is first active in the hierarchy
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first physics step or frame update
//   FixedUpdate / Update / LateUpdate while enabled and active
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when destroyed (only if it had awoken)
// and the application callbacks OnApplicationPause, OnApplicationFocus and
// OnApplicationQuit while it is enabled and active.
//
// A type can run before (or after) the others by its execution order: a
// lower order takes each step first. It holds for Awake and OnEnable among
// the objects of a tree that becomes active at once (a scene part or a
// template attached, an object activated), for Start, and for the physics,
// frame and late updates. Equal orders keep the order the components were
// made in.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
struct RoutineState;
using RoutineHandle = std::weak_ptr<RoutineState>;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }
  // 0 unless the type says otherwise.
  virtual int executionOrder() const { return 0; }

  // Starts a routine owned by this component. It runs at once up to its
  // first wait; it ends when the object is deactivated or destroyed.
  // Starting on an inactive object logs a warning and returns an empty handle.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  // Physics triggers, delivered to every component of the collider's object.
  friend class PhysicsWorld;
  virtual void OnTriggerEnter2D(class Collider2D& other) {}
  virtual void OnTriggerStay2D(class Collider2D& other) {}
  virtual void OnTriggerExit2D(class Collider2D& other) {}

 private:
  friend class GameObject;
  friend class Runtime;
  void PruneRoutines();

  // The per-frame callbacks that its class overrides (AddComponent finds
  // them): the frame loop and the physics world call only those.
  enum Callbacks : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTriggers = 8, kAll = 15 };
  std::uint8_t callbacks_ = kAll;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool registered_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
