/*
 * Maintains the tree of scene objects and drives component callbacks as objects are attached,
 * activated, moved and destroyed. An object is owned by its parent's child list or by one of the
 * runtime's root lists, and Link and Unlink move that ownership. Attach links first, then
 * registers components, then activates, so Awake already finds its object in the scene. SetActive
 * and SetParent compare activeInHierarchy before and after the change and walk the tree only when
 * it differs. Destroy merely queues, while DestroyNow does the teardown.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return Attach(CreateDetached(std::move(name)), parent);
}

std::shared_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::make_shared<GameObject>(std::move(name));
}

GameObject* GameObject::Attach(std::shared_ptr<GameObject> object, GameObject* parent) {
  GameObject* raw = object.get();
  raw->Link(std::move(object), parent);
  raw->RegisterTree();
  raw->ActivateTree();
  return raw;
}

void GameObject::Link(std::shared_ptr<GameObject> self, GameObject* parent, int index) {
  auto& rt = Runtime::Current();
  if (parent) {
    parent_ = parent;
    auto& list = parent->children_;
    // An index below 0 or past the end appends: with 3 children, 5 becomes 3.
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(self));
  } else {
    parent_ = nullptr;
    // Only a root carries this mark; children reach it through their parents.
    attached_ = true;
    rt.sceneRoots().push_back(std::move(self));
  }
}

std::shared_ptr<GameObject> GameObject::Unlink() {
  std::shared_ptr<GameObject> self;
  auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it == list.end()) return false;
    // Copied before the erase, so the object outlives its removal from the list.
    self = *it;
    list.erase(it);
    return true;
  };
  if (parent_) {
    take(parent_->children_);
  } else {
    auto& rt = Runtime::Current();
    // A detached root is in neither list, and the result is then null.
    if (!take(rt.sceneRoots())) take(rt.keptRoots());
  }
  parent_ = nullptr;
  attached_ = false;
  return self;
}

// Every ancestor must be active and the root attached, so a tree from CreateDetached counts as
// inactive until it is linked.
bool GameObject::activeInHierarchy() const {
  if (!activeSelf_ || destroyed_) return false;
  return parent_ ? parent_->activeInHierarchy() : attached_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (!was && now) ActivateTree();
  if (was && !now) DeactivateTree();
}

// Runs one pass per distinct execution order, lowest first, so a low order deep in the tree goes
// before a higher one at the top. Orders 0, -5, 0 give the list -5, 0 and two passes; with at most
// one order no filter is needed.
void GameObject::ActivateTree() {
  std::vector<int> orders;
  CollectPendingOrders(orders);
  if (orders.size() <= 1) {
    ActivatePass(nullptr);
    return;
  }
  std::sort(orders.begin(), orders.end());
  for (const int order : orders) ActivatePass(&order);
}

void GameObject::CollectPendingOrders(std::vector<int>& orders) const {
  if (!activeSelf_) return;
  for (const auto& c : components_) {
    // A component that awoke earlier but is not live still counts, because its OnEnable has to run
    // again.
    if (c->destroyed_ || c->live_) continue;
    if (std::find(orders.begin(), orders.end(), c->executionOrder()) == orders.end()) {
      orders.push_back(c->executionOrder());
    }
  }
  for (const auto& child : children_) child->CollectPendingOrders(orders);
}

// Within a pass, the object's matching components all get Awake before the first OnEnable, and the
// children follow. The loops go by index and reread the size, because a callback may add
// components or children and so invalidate iterators.
void GameObject::ActivatePass(const int* order) {
  if (!activeInHierarchy()) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || c->awoken_ || (order && c->executionOrder() != *order)) continue;
    // Set before the call, so that a nested activation from inside Awake does not run it twice.
    c->awoken_ = true;
    Guarded("Awake", [c] { c->Awake(); });
    // The callback may have deactivated or destroyed the object. The awoken_ and live_ flags let a
    // later activation pick up what was left.
    if (!activeInHierarchy()) return;
  }
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || c->live_ || !c->enabled_ || (order && c->executionOrder() != *order)) continue;
    if (!c->awoken_) continue;
    c->live_ = true;
    Guarded("OnEnable", [c] { c->OnEnable(); });
    // Disabling and enabling again before Start has run must not queue it a second time.
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      Runtime::Current().QueueStart(c);
    }
    if (!activeInHierarchy()) return;
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // The copied pointer keeps the child alive even if a callback unlinks it.
    auto child = children_[i];
    if (child->activeSelf_) child->ActivatePass(order);
    if (!activeInHierarchy()) return;
  }
}

void GameObject::DeactivateTree() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Routines stop even on a component that is not live, since StartCoroutine asks only for an
    // active object and a disabled component can own some.
    c->StopAllCoroutines();
    if (!c->live_) continue;
    c->live_ = false;
    Guarded("OnDisable", [c] { c->OnDisable(); });
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    auto child = children_[i];
    if (child->activeSelf_) child->DeactivateTree();
  }
}

// Tears down the object before its children: OnDisable and routine stops for its components, then
// OnDestroy, then the same for each child. It leaves the object in its owner's list.
void GameObject::DestroyNow() {
  if (destroyed_) return;
  destroyQueued_ = true;  // also when a scene or the run goes down at once
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (c->live_) {
      c->live_ = false;
      Guarded("OnDisable", [c] { c->OnDisable(); });
    }
    c->StopAllCoroutines();
  }
  // Set between the loops, so during OnDestroy the object and its descendants count as inactive
  // and StartCoroutine refuses new routines.
  destroyed_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    c->destroyed_ = true;
    if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    auto child = children_[i];
    child->DestroyNow();
  }
}

bool GameObject::inScene() const {
  const GameObject* r = this;
  while (r->parent_) r = r->parent_;
  return r->attached_;
}

// Inactive objects are registered too. The registered_ flag keeps a repeated walk from entering a
// component twice.
void GameObject::RegisterTree() {
  for (auto& c : components_) {
    if (c->registered_) continue;
    c->registered_ = true;
    Runtime::Current().RegisterComponent(c.get());
  }
  for (auto& child : children_) child->RegisterTree();
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

// Matches one name per level among direct children: "a/b" finds child a, then b below it. The
// first match that is not destroyed wins, inactive ones included, and an empty path gives null.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* g = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : g->children_) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next) return nullptr;
    g = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return g == this ? nullptr : const_cast<GameObject*>(g);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would cut the subtree off from its root and make the walks up the parents endless.
  for (GameObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error("Cannot make '" + name_ + "' a child of its own descendant");
      return;
    }
  }
  // The world values and the kept state depend on the old ancestors, so they are read before
  // Unlink.
  const Vector3 worldPos = transform_.position();
  const Vector3 worldEuler = transform_.eulerAngles();
  const Vector3 worldScale = transform_.lossyScale();
  const bool was = activeInHierarchy();
  const bool kept = keptAcrossLoads();
  auto self = Unlink();
  if (!self) return;
  if (parent) {
    Link(std::move(self), parent);
  } else {
    attached_ = true;
    (kept ? Runtime::Current().keptRoots() : Runtime::Current().sceneRoots()).push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerAngles(worldEuler);
    // The local scale is the world scale divided by the parent's: 6 under a parent of 3 becomes 2.
    // An axis where the parent is 0 keeps the world value.
    Vector3 ps = parent ? parent->transform_.lossyScale() : Vector3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  const bool now = activeInHierarchy();
  if (!was && now) ActivateTree();
  if (was && !now) DeactivateTree();
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : Runtime::Current().sceneRoots();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : Runtime::Current().sceneRoots();
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  auto self = *it;
  list.erase(it);
  // Clamped after the removal, so the index counts the remaining siblings: moving A to 2 in A, B,
  // C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

Component* GameObject::AddComponentImpl(std::shared_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // On a detached object only the owner is recorded; Attach registers and awakens the component
  // later.
  if (!inScene()) return raw;
  raw->registered_ = true;
  Runtime::Current().RegisterComponent(raw);
  if (!activeInHierarchy()) return raw;
  raw->awoken_ = true;
  Guarded("Awake", [raw] { raw->Awake(); });
  // Awake may have disabled or destroyed the component, deactivated the object, or already made
  // the component live through SetEnabled, so all of it is checked again.
  if (raw->enabled_ && !raw->destroyed_ && !raw->live_ && activeInHierarchy()) {
    raw->live_ = true;
    Guarded("OnEnable", [raw] { raw->OnEnable(); });
    if (!raw->started_ && !raw->startQueued_) {
      raw->startQueued_ = true;
      Runtime::Current().QueueStart(raw);
    }
  }
  return raw;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyQueued_ || object->destroyed_) return;
  object->destroyQueued_ = true;
  // The queue is handed a shared pointer, and the flag set above makes repeated calls do nothing.
  Runtime::Current().QueueDestroy(std::static_pointer_cast<GameObject>(object->shared_from_this()));
}

void GameObject::Destroy(Component* component) {
  if (!component || component->destroyQueued_ || component->destroyed_) return;
  component->destroyQueued_ = true;
  Runtime::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The root lists hold whole trees, so a child takes its root and all its relatives along. A root
  // that is detached or already kept is not found, and nothing changes.
  GameObject* r = object->root();
  auto& roots = Runtime::Current().sceneRoots();
  auto it = std::find_if(roots.begin(), roots.end(), [r](auto& p) { return p.get() == r; });
  if (it == roots.end()) return;
  Runtime::Current().keptRoots().push_back(*it);
  roots.erase(it);
}

bool GameObject::keptAcrossLoads() const {
  const GameObject* r = this;
  while (r->parent_) r = r->parent_;
  for (auto& k : Runtime::Current().keptRoots()) {
    if (k.get() == r) return true;
  }
  return false;
}

// Components of inactive objects are included, since registration does not depend on being active.
std::vector<Component*> GameObject::AllComponents() {
  std::vector<Component*> out;
  for (Component* c : Runtime::Current().components()) {
    if (!c->destroyed()) out.push_back(c);
  }
  return out;
}

}  // namespace engine
