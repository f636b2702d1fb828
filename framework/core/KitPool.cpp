/*
 * Reuses game objects by parking released copies, inactive, under one persistent KitPool object
 * instead of destroying them. Pools are keyed by prefab name: Instantiate takes a copy from the
 * matching pool, Destroy gives it back, and both fall back to the engine's own calls when no pool
 * has that name. The pools live in the runtime's state, not in the KitPool object, so they can
 * outlast it and hold references to dead copies. Each pool therefore checks its idle list for
 * them, and uses a set of ids to notice a copy returned twice.
 */
#include "framework/core/KitPool.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "framework/core/KitResource.h"

namespace KIT {
namespace {

constexpr int kInitialCapacity = 10;

struct PoolState {
  engine::Ref<KitPool> instance;
  std::unordered_map<std::string, std::unique_ptr<KitPool::Pool>> namedPools;
};

PoolState& State() { return engine::Runtime::Current().Global<PoolState>(); }

KitPool::Pool* PoolNamed(const std::string& name) {
  auto& pools = State().namedPools;
  auto it = pools.find(name);
  return it == pools.end() ? nullptr : it->second.get();
}

}  // namespace

// ---- Pool ----

KitPool::Pool::Pool(TemplateRef prefab, int numberOfPreload) : instance_(std::move(prefab)) {
  idle_.reserve(kInitialCapacity);
  for (int i = 0; i < numberOfPreload; ++i) SpawnInPool();
}

engine::GameObject* KitPool::Pool::Reuse() {
  engine::GameObject* copy = nullptr;
  // Takes the most recently parked copy first and discards entries that are dead or already queued
  // for destruction. If none is left, a new copy is made.
  while (!copy && !idle_.empty()) {
    copy = idle_.back().get();
    idle_.pop_back();
    if (copy && copy->destroyQueued()) copy = nullptr;
  }
  if (copy) {
    idleIds_.erase(copy->GetInstanceID());
  } else {
    copy = OnCreate();
  }
  OnReuse(copy);
  return copy;
}

void KitPool::Pool::Release(engine::GameObject* copy) {
  if (idleIds_.count(copy->GetInstanceID())) {
    engine::Log::Warning("'" + copy->name() + "' was given back to its pool twice; it stays parked once");
    return;
  }
  OnRelease(copy);
  // Dead entries count towards the limit too, so at kMaxIdle they are purged first and the limit
  // is tested again. Only a list still full of live copies makes the returned one be destroyed.
  if (CountInactive() >= kMaxIdle) DropDeadIdle();
  if (CountInactive() < kMaxIdle) {
    idle_.emplace_back(copy);
    idleIds_.insert(copy->GetInstanceID());
  } else {
    OnDestroy(copy);
  }
}

// A preloaded copy takes the normal release path, so it is parked inactive and is subject to the
// same limit.
void KitPool::Pool::SpawnInPool() { Release(OnCreate()); }

void KitPool::Pool::Dispose() {
  for (auto& copy : idle_) {
    if (engine::GameObject* live = copy.get()) OnDestroy(live);
  }
  idle_.clear();
  idleIds_.clear();
}

engine::GameObject* KitPool::Pool::OnCreate() { return engine::Templates::Instantiate(*instance_); }

void KitPool::Pool::OnReuse(engine::GameObject* copy) { copy->SetActive(true); }

void KitPool::Pool::OnRelease(engine::GameObject* copy) {
  // Moving the copy under the persistent object takes it out of its scene, so a scene change does
  // not destroy it while the pool holds it.
  copy->SetParent(&KitPool::Instance()->gameObject(), true);
  copy->SetActive(false);
}

void KitPool::Pool::OnDestroy(engine::GameObject* copy) { engine::GameObject::Destroy(copy); }

// Idle copies die with the KitPool object or by someone else's Destroy.
void KitPool::Pool::DropDeadIdle() {
  std::erase_if(idle_, [this](const engine::Ref<engine::GameObject>& copy) {
    engine::GameObject* live = copy.get();
    return !live || live->destroyQueued();
  });
  // The set is rebuilt from the survivors because a dead reference can no longer give its id, and
  // Reuse discards dead copies without removing theirs.
  idleIds_.clear();
  for (auto& copy : idle_) idleIds_.insert(copy.get()->GetInstanceID());
}

// ---- KitPool ----

KitPool* KitPool::Instance() {
  PoolState& state = State();
  // The reference reads null once the object is gone, so the next call builds a new one.
  if (KitPool* live = state.instance.get()) return live;
  engine::GameObject* object = engine::GameObject::Create("KitPool");
  engine::GameObject::DontDestroyOnLoad(object);
  state.instance = engine::Ref<KitPool>(object->AddComponent<KitPool>());
  return state.instance.get();
}

void KitPool::RegisterPool(const TemplateRef& prefab, int numberOfPreload) {
  // The first registration of a name wins; a second prefab with the same name shares that pool and
  // its preload count is ignored.
  if (!prefab || PoolNamed(prefab->name)) return;
  State().namedPools.emplace(prefab->name, std::make_unique<Pool>(prefab, numberOfPreload));
}

void KitPool::UnRegisterPool(const TemplateRef& prefab) {
  if (!prefab) return;
  auto& pools = State().namedPools;
  auto it = pools.find(prefab->name);
  if (it == pools.end()) return;
  it->second->Dispose();
  pools.erase(it);
}

void KitPool::SpawnToPool(const TemplateRef& prefab) {
  if (!prefab) return;
  if (Pool* pool = PoolNamed(prefab->name)) pool->SpawnInPool();
}

engine::GameObject* KitPool::Instantiate(const TemplateRef& prefab) { return Instantiate(prefab, true); }

engine::GameObject* KitPool::Instantiate(const TemplateRef& prefab, bool active) {
  if (!prefab) return nullptr;
  if (Pool* pool = PoolNamed(prefab->name)) {
    engine::GameObject* copy = pool->Reuse();
    if (active) copy->SetActive(true);
    return copy;
  }
  return engine::Templates::Instantiate(*prefab);
}

engine::GameObject* KitPool::Instantiate(const std::string& path) {
  return Instantiate(KitResource::LoadInstance<engine::Template>(path));
}

void KitPool::Destroy(engine::GameObject* object) {
  if (!object) return;
  // The name alone decides: an object whose name matches no pool key is really destroyed.
  if (Pool* pool = PoolNamed(object->name())) {
    pool->Release(object);
  } else {
    engine::GameObject::Destroy(object);
  }
}

void KitPool::OnEnable() {
  // The handler captures `this`, so OnDisable has to remove it by its token before the component
  // goes away.
  sceneLoadedToken_ = engine::SceneManager::sceneLoaded().Add([this](const std::string&) { OnSceneLoaded(); });
}

void KitPool::OnDisable() { engine::SceneManager::sceneLoaded().Remove(sceneLoadedToken_); }

void KitPool::OnSceneLoaded() {
  if (!releaseOnLoadScene) return;
  auto& pools = State().namedPools;
  for (auto& [name, pool] : pools) pool->Dispose();
  // The children are listed before any is destroyed, so the index loop does not depend on how
  // Destroy changes the child list.
  std::vector<engine::GameObject*> parked;
  for (int i = 0; i < gameObject().childCount(); ++i) parked.push_back(gameObject().GetChild(i));
  for (engine::GameObject* child : parked) engine::GameObject::Destroy(child);
  // The registrations go as well, so prefabs must be registered again after the load; until then
  // Instantiate makes plain copies.
  pools.clear();
}

}  // namespace KIT
