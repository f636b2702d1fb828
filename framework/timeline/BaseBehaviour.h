#pragma once
// The behaviour of a timeline clip: what it does at the start of a play, at
// a progress (0 at the clip's start, 1 at its end) and when the play stops.
// Both players drive it: KitTimeline through Start, Execute and Stop with
// the clip's instance, the engine's director through the playable callbacks
// with the object bound to the clip's track.
//
// BaseBehaviour<T> acts on a target of type T (a component, or the
// Transform of an object), found on the object of the component or bound
// object handed in, once and kept until Stop. Without a target it passes the
// calls on all the same; the clips that need one then write nothing.
//
// Under the director a clip starts at the first frame that processes it,
// once its target is bound, rather than when the play is made: a clip that
// starts from the target's current value finds it there.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace KIT::Timeline {

template <class T = void>
class BaseBehaviour;

template <>
class BaseBehaviour<void> : public engine::PlayableBehaviour {
 public:
  virtual void Start(engine::Component* component, bool reverse) = 0;
  virtual void Execute(engine::Component* component, float progress) = 0;
  virtual void Stop(engine::Component* component) = 0;
  virtual void Reset() = 0;
};

namespace detail {

// Where a behaviour keeps its target: a weak handle, so a destroyed target
// reads as none.
template <class T>
class TargetSlot {
 public:
  T* get() const { return ref_.get(); }
  void Bind(engine::GameObject& object) { ref_ = engine::Ref<T>(object.GetComponent<T>()); }
  void Clear() { ref_.reset(); }

 private:
  engine::Ref<T> ref_;
};

template <>
class TargetSlot<engine::Transform> {
 public:
  engine::Transform* get() const {
    engine::GameObject* object = ref_.get();
    return object ? &object->transform() : nullptr;
  }
  void Bind(engine::GameObject& object) { ref_ = engine::Ref<engine::GameObject>(&object); }
  void Clear() { ref_.reset(); }

 private:
  engine::Ref<engine::GameObject> ref_;
};

// The object of a bound component or game object.
engine::GameObject* ObjectOf(engine::Object* bound);

}  // namespace detail

template <class T>
class BaseBehaviour : public BaseBehaviour<void> {
 public:
  // The bound target, or null.
  T* Component() const { return target_.get(); }

  void Start(engine::Component* component, bool reverse) override {
    BindFrom(component);
    OnStart(reverse);
  }
  void Execute(engine::Component* component, float progress) override {
    BindFrom(component);
    OnProgress(progress);
  }
  void Stop(engine::Component* component) override {
    OnStop();
    target_.Clear();
  }

  void OnPlayableCreate(const engine::Playable& playable) override { startPending_ = true; }
  void ProcessFrame(const engine::Playable& playable, engine::Object* playerData) override {
    engine::GameObject* object = detail::ObjectOf(playerData);
    if (!object) return;
    if (!target_.get()) target_.Bind(*object);
    if (startPending_) {
      startPending_ = false;
      OnStart(false);
    }
    // A clip of no length is complete as soon as it is reached.
    const double length = playable.GetDuration();
    OnProgress(length > 0 ? static_cast<float>(playable.GetTime() / length) : 1.0f);
  }
  void OnPlayableDestroy(const engine::Playable& playable) override { OnStop(); }

 protected:
  virtual void OnStart(bool reverse) = 0;
  virtual void OnProgress(float progress) = 0;
  virtual void OnStop() = 0;

 private:
  void BindFrom(engine::Component* component) {
    if (!target_.get() && component) target_.Bind(component->gameObject());
  }

  detail::TargetSlot<T> target_;
  bool startPending_ = false;
};

}  // namespace KIT::Timeline
