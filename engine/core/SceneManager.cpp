#include "engine/core/SceneManager.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::unordered_map<std::string, SceneManager::Builder>& Builders() {
  static std::unordered_map<std::string, SceneManager::Builder> builders;
  return builders;
}

struct SceneState {
  std::string active;
  Event<const std::string&> unloaded;
  Event<const std::string&> loaded;
};
SceneState& State() { return Runtime::Current().Global<SceneState>(); }

void UnloadActive() { Runtime::Current().DestroyScene(); }

void Build(const std::string& name) {
  auto& st = State();
  std::string old = st.active;
  st.active = name;
  if (!old.empty()) st.unloaded.Invoke(old);
  Builders()[name]();
  st.loaded.Invoke(name);
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return Builders().count(name) != 0; }

bool SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return false;
  }
  UnloadActive();
  Build(name);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Has(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  Runtime::Current().sceneLoadStep() = [op, name] {
    UnloadActive();
    Build(name);
    op->progress = 1;
    op->isDone = true;
    op->completed.Invoke();
  };
  return op;
}

const std::string& SceneManager::ActiveSceneName() { return State().active; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return State().unloaded; }
Event<const std::string&>& SceneManager::sceneLoaded() { return State().loaded; }

}  // namespace engine
