#pragma once
// A scene object: a name, an active flag, a transform, a parent with ordered
// children, and components. Objects are owned by their scene (roots) or their
// parent; code holds raw pointers only for the current call and Ref<> handles
// for anything longer. Destroy is deferred to the end of the frame and takes
// the children along.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider2D;

class GameObject : public Object {
 public:
  // Makes an object at the root of the active scene, or under `parent`.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Makes an object that belongs to no scene yet: it stays inactive in the
  // hierarchy (no Awake) until Attach gives it a place. Template builders use it.
  static std::shared_ptr<GameObject> CreateDetached(std::string name);
  // Places a detached object under `parent` (or at the scene root) and runs
  // the activation of everything in it.
  static GameObject* Attach(std::shared_ptr<GameObject> object, GameObject* parent = nullptr);

  explicit GameObject(std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  GameObject* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // A child by name, or "a/b" through children; nullptr when none.
  GameObject* Find(std::string_view path) const;
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Deferred to the end of the frame; children go with their parent.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Destroy was called, or the object is being destroyed now (its OnDisable
  // calls of a scene unload see it too).
  bool destroyQueued() const { return destroyQueued_; }

  // Keeps this object's root across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  bool keptAcrossLoads() const;

  // The first object with an enabled component of type T, active ones only
  // unless includeInactive.
  template <class T> static T* FindObjectOfType(bool includeInactive = false);
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 private:
  friend class Runtime;
  friend class Transform;
  Component* AddComponentImpl(std::shared_ptr<Component> c);
  template <class T>
  static constexpr std::uint8_t CallbacksOf();
  bool inScene() const;
  void RegisterTree();     // components of a newly placed tree join the run
  void ActivateTree();      // Awake + OnEnable for everything now active, by execution order
  void ActivatePass(const int* order);  // the same for the components of one order (all when null)
  void CollectPendingOrders(std::vector<int>& orders) const;
  void DeactivateTree();    // OnDisable + stop routines for everything now inactive
  void DestroyNow();        // OnDisable/OnDestroy of the subtree (no unlink)
  std::shared_ptr<GameObject> Unlink();
  void Link(std::shared_ptr<GameObject> self, GameObject* parent, int index = -1);
  static std::vector<Component*> AllComponents();

  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool attached_ = false;
  bool destroyQueued_ = false;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// ---- templates ----

// A callback that T inherits from Component untouched names Component's own
// function; one that T (or a base between) overrides names another, or is
// out of reach (a protected override): either way it counts as overridden.
template <class T>
constexpr std::uint8_t GameObject::CallbacksOf() {
  std::uint8_t mask = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; }) {
    mask |= Component::kFixedUpdate;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) {
    mask |= Component::kUpdate;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) {
    mask |= Component::kLateUpdate;
  }
  using Trigger = void (Component::*)(Collider2D&);
  if constexpr (!requires {
                  requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger> &&
                               std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger> &&
                               std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>;
                }) {
    mask |= Component::kTriggers;
  }
  return mask;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_shared<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  raw->callbacks_ = CallbacksOf<T>();
  AddComponentImpl(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_) {
    if (c->destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (c->destroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (!includeInactive && !g->activeInHierarchy()) continue;
    if (auto* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_) {
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : children_) {
    for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  for (Component* c : AllComponents()) {
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Component* c : AllComponents()) {
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
