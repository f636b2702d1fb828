#pragma once
// The find-or-create base of the long-lived managers:
//
//   class ChestManager : public VelquorSDK::VQ_Singleton<ChestManager> { ... };
//
// Instance() returns the stored manager while it lives; else the first
// active one in the scene; else it makes a scene object named after the type
// (without namespaces, e.g. "ChestManager") and adds the manager to it, whose
// creation step runs at once. Once any object of T has been destroyed,
// Instance() is nullptr for the rest of the run.
//
// The base neither keeps its object across scene loads nor removes
// duplicates: each manager decides that itself. A manager with its own
// destroy step calls VQ_Singleton<T>::OnDestroy().
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/TypeName.h"

namespace VelquorSDK {

template <class T>
class VQ_Singleton : public engine::Component {
 public:
  static T* Instance() {
    State& state = GetState();
    if (state.isQuit) return nullptr;
    if (T* live = state.instance.get()) return live;
    if (T* found = engine::GameObject::FindObjectOfType<T>()) {
      state.instance = engine::Ref<T>(found);
      return found;
    }
    engine::GameObject* object = engine::GameObject::Create(KIT::ShortTypeName(typeid(T)));
    T* created = object->AddComponent<T>();
    // The creation step may already have asked for Instance() and found it.
    if (!state.isQuit) state.instance = engine::Ref<T>(created);
    return state.isQuit ? nullptr : created;
  }

  // Forgets the stored manager; the destroyed mark stays.
  static void Reset() { GetState().instance.reset(); }
  // The stored manager is alive.
  static bool Exists() { return GetState().instance.alive(); }

 protected:
  void OnDestroy() override { GetState().isQuit = true; }

 private:
  struct State {
    engine::Ref<T> instance;
    bool isQuit = false;
  };
  static State& GetState() { return engine::Runtime::Current().Global<State>(); }
};

}  // namespace VelquorSDK
