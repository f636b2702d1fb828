/*
 * Keeps a per-run table of scene builders and swaps scenes in two steps: the scene's objects are
 * destroyed, then the builder registered under the new name runs. Between frames LoadScene does
 * both at once; otherwise the swap is stored in the runtime's single scene-load slot, which Step
 * empties before it starts any component pass. Both loads refuse an unregistered name before
 * anything is destroyed.
 */
#include "engine/core/SceneManager.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The scenes of the run, registered by the run's start-up.
struct SceneState {
  std::unordered_map<std::string, SceneManager::Builder> builders;
  std::string active;
  Event<const std::string&> unloaded;
  Event<const std::string&> loaded;
};
SceneState& State() { return Runtime::Current().Global<SceneState>(); }

void UnloadActive() { Runtime::Current().DestroyScene(); }

void Build(const std::string& name) {
  auto& st = State();
  std::string old = st.active;
  // Set before either event, so a sceneUnloaded listener gets the old name as its argument but
  // already reads the new one from ActiveSceneName.
  st.active = name;
  // The first scene of a run has no predecessor, so no unload is raised.
  if (!old.empty()) st.unloaded.Invoke(old);
  // A copy: the builder may register scenes of its own.
  const SceneManager::Builder builder = st.builders[name];
  if (builder) builder();
  st.loaded.Invoke(name);
}

bool Registered(const std::string& name) {
  if (SceneManager::Has(name)) return true;
  Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
  return false;
}

// The load at the start of the next frame; a later request replaces it.
void LoadAtNextFrame(const std::string& name, std::shared_ptr<AsyncOperation> op) {
  Runtime::Current().sceneLoadStep() = [op = std::move(op), name] {
    UnloadActive();
    Build(name);
    // Null when LoadScene deferred the load: its caller has no operation to watch.
    if (!op) return;
    op->progress = 1;
    op->isDone = true;
    op->completed.Invoke();
  };
}

}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { State().builders[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return State().builders.count(name) != 0; }

bool SceneManager::LoadScene(const std::string& name) {
  if (!Registered(name)) return false;
  // Also true while a builder runs from the frame's load step, so a load it asks for waits for the
  // following frame.
  if (Runtime::Current().inFrame()) {
    LoadAtNextFrame(name, nullptr);
    return true;
  }
  UnloadActive();
  Build(name);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Registered(name)) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  LoadAtNextFrame(name, op);
  return op;
}

const std::string& SceneManager::ActiveSceneName() { return State().active; }
Event<const std::string&>& SceneManager::sceneUnloaded() { return State().unloaded; }
Event<const std::string&>& SceneManager::sceneLoaded() { return State().loaded; }

}  // namespace engine
