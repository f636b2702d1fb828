#pragma once
// Name-keyed pools of scene objects made from templates. Short-lived objects
// (damage numbers, arrows, effects, boxes, tooltips) are taken from a pool
// and given back instead of being made and destroyed.
//
// Names: every copy carries exactly its template's name, and the registry is
// keyed by that name, so an object belongs to the pool registered under its
// name, also a copy made before its template was registered.
//
// A copy is in use (active, wherever its user put it) or idle (inactive,
// parked under the "KitPool" object, which lives across scene loads). A
// reused copy keeps the state it was released with, but for being active
// again: callers reparent and reset what they need. A new copy starts at the
// scene root.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace KIT {

class KitPool : public engine::Component {
 public:
  using TemplateRef = std::shared_ptr<const engine::Template>;

  // One template's pool: at most 10,000 idle copies.
  class Pool {
   public:
    static constexpr int kMaxIdle = 10000;

    // Makes `numberOfPreload` copies and parks them as idle copies.
    Pool(TemplateRef prefab, int numberOfPreload);

    // An idle copy, or a new one when none is idle; activated.
    engine::GameObject* Reuse();
    // Parks the copy (under the KitPool object, inactive); beyond the
    // limit of idle copies it is destroyed instead. A copy that is already
    // idle is not parked twice (logged).
    void Release(engine::GameObject* copy);
    // Makes one copy and parks it.
    void SpawnInPool();
    // Destroys every idle copy.
    void Dispose();

    int CountInactive() const { return static_cast<int>(idle_.size()); }

   private:
    engine::GameObject* OnCreate();
    void OnReuse(engine::GameObject* copy);
    void OnRelease(engine::GameObject* copy);
    void OnDestroy(engine::GameObject* copy);
    void DropDeadIdle();

    TemplateRef instance_;
    std::vector<engine::Ref<engine::GameObject>> idle_;
    std::unordered_set<std::int64_t> idleIds_;
  };

  // Nothing sets it in the game: when true, a scene load disposes every pool,
  // destroys everything parked and empties the registry.
  bool releaseOnLoadScene = false;

  // The pool's object "KitPool", made (and kept across loads) on first use.
  static KitPool* Instance();

  // A pool for the template under its name. None, or a name already
  // registered, does nothing: the first template stays.
  static void RegisterPool(const TemplateRef& prefab, int numberOfPreload);
  // Disposes and forgets the pool of the template's name; copies in use stay
  // and are destroyed when given back.
  static void UnRegisterPool(const TemplateRef& prefab);
  // Parks one more copy in the pool of the template's name, if any.
  static void SpawnToPool(const TemplateRef& prefab);

  // From the pool of the template's name when there is one (activated);
  // otherwise a fresh copy at the scene root, active as the template is.
  // None gives nullptr.
  static engine::GameObject* Instantiate(const TemplateRef& prefab);
  // The same; a pooled copy is activated a second time only when `active`.
  static engine::GameObject* Instantiate(const TemplateRef& prefab, bool active);
  // The template registered at the path (KitResource; a missing path throws
  // its NullReferenceError).
  static engine::GameObject* Instantiate(const std::string& path);

  // The copy's component T (nullptr when it has none).
  template <class T>
  static T* Instantiate(const TemplateRef& prefab) {
    return ComponentOf<T>(Instantiate(prefab));
  }
  template <class T>
  static T* Instantiate(const std::string& path) {
    return ComponentOf<T>(Instantiate(path));
  }
  template <class T>
  static T* Instantiate(const TemplateRef& prefab, bool active) {
    return ComponentOf<T>(Instantiate(prefab, active));
  }
  // Then placed under `parent`, keeping its world position.
  template <class T>
  static T* Instantiate(const TemplateRef& prefab, engine::GameObject* parent) {
    engine::GameObject* copy = Instantiate(prefab);
    if (copy) copy->SetParent(parent, true);
    return ComponentOf<T>(copy);
  }

  // Parks an object whose name has a pool; destroys any other. None does
  // nothing. Give each copy back once, and do not use it afterwards.
  static void Destroy(engine::GameObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  static T* ComponentOf(engine::GameObject* copy) {
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  void OnSceneLoaded();

  engine::ListenerToken sceneLoadedToken_ = 0;
};

}  // namespace KIT
