#pragma once
// Scenes are built by functions registered under a name. Loading a scene is
// single-mode and asynchronous: at the start of the next frame every object
// not kept across loads is destroyed and the new scene is built.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  Event<> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // Builds the scene now (used to start the first scene of a run).
  static bool LoadScene(const std::string& name);
  // Loads at the start of the next frame; nullptr for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& ActiveSceneName();

  // Raised after the old scene's objects are gone and before the new one is built.
  static Event<const std::string&>& sceneUnloaded();
  static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
