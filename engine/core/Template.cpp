/*
 * Keeps templates by path and turns them into object trees. The registry and the prototype cache
 * are both globals of the current Runtime, so each run has its own. Instantiate and Prototype
 * share one build step that yields a detached tree: Instantiate attaches it, while Prototype
 * caches it under the template's address.
 */
#include "engine/core/Template.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct TemplateRegistry {
  std::unordered_map<std::string, std::shared_ptr<const Template>> byPath;
};
std::unordered_map<std::string, std::shared_ptr<const Template>>& Registry() {
  return Runtime::Current().Global<TemplateRegistry>().byPath;
}
}  // namespace

void Templates::Register(const std::string& path, Template t) {
  // A repeated path replaces the entry; holders of the earlier template keep their own pointer.
  Registry()[path] = std::make_shared<const Template>(std::move(t));
}

std::shared_ptr<const Template> Templates::Find(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : it->second;
}

namespace {
std::shared_ptr<GameObject> Build(const Template& t) {
  auto root = GameObject::CreateDetached(t.name);
  root->SetActive(t.active);
  if (!t.build) return root;
  try {
    t.build(*root);
  } catch (const std::exception& e) {
    // The root is still returned with whatever the builder added before it threw. Exceptions not
    // derived from std::exception pass on to the caller.
    Log::Error("Template '" + t.name + "' failed to build: " + e.what());
  }
  return root;
}
}  // namespace

namespace {
struct Prototypes {
  struct Entry {
    std::shared_ptr<const Template> prefab;  // keeps the key's template alive
    std::shared_ptr<const GameObject> tree;
  };
  std::unordered_map<const Template*, Entry> byTemplate;
};
}  // namespace

std::shared_ptr<const GameObject> Templates::Prototype(const std::shared_ptr<const Template>& t) {
  if (!t) return nullptr;
  auto& prototypes = Runtime::Current().Global<Prototypes>().byTemplate;
  auto it = prototypes.find(t.get());
  // Holding the template in the entry keeps its address from being reused by another one, which
  // would then find the wrong tree.
  if (it == prototypes.end()) it = prototypes.emplace(t.get(), Prototypes::Entry{t, Build(*t)}).first;
  return it->second.tree;
}

GameObject* Templates::Instantiate(const Template& t, GameObject* parent) {
  return GameObject::Attach(Build(t), parent);
}

GameObject* Templates::Instantiate(const Template& t, Vector3 position, GameObject* parent) {
  auto root = Build(t);
  // The tree is not attached yet, so the position is converted by hand: under an unrotated,
  // unscaled parent at x = 10, world x = 12 becomes local x = 2.
  root->transform().SetLocalPosition(parent ? parent->transform().InverseTransformPoint(position) : position);
  return GameObject::Attach(std::move(root), parent);
}

}  // namespace engine
