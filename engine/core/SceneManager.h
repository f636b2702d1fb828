#pragma once
// Scenes are built by functions registered under a name. Loading a scene is
// single-mode and asynchronous: at the start of the next frame every object
// not kept across loads is destroyed and the new scene is built.
//
// The scenes are registered by each run's start-up and go with the run
// (Runtime::Reset), with whatever their builders captured.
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
  // Between frames (the first scene of a run), builds the scene now. Asked
  // while a frame runs, or from an application callback, it loads at the
  // start of the next frame instead, as LoadSceneAsync does: the frame's
  // loops are still walking the old scene. False for an unknown scene.
  static bool LoadScene(const std::string& name);
  // Loads at the start of the next frame; nullptr for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& ActiveSceneName();

  // Raised after the old scene's objects are gone and before the new one is built.
  static Event<const std::string&>& sceneUnloaded();
  static Event<const std::string&>& sceneLoaded();
};

}  // namespace engine
