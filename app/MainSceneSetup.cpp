#include "MainSceneSetup.h"

#include "content/board/MainBoard.h"
#include "content/entry/EntryScene.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/core/RoutineUtils.h"
#include "game/battle/NewGameManager.h"
#include "screens/entry/GameEntry.h"

namespace app {
namespace {

constexpr float kReadyAfter = 0.25f;

// Tells the entry scene that the main scene stands, kReadyAfter seconds of
// game time after its start, as the HUD will once it is part of the scene.
class MainSceneReady : public engine::Component {
 protected:
  void Start() override {
    KIT::Utils::RoutineUtils::WaitInvoke(this, kReadyAfter, [] {
      if (auto* entry = Game::Scripts::GameEntry::Instance()) {
        entry->TriggerNewSceneReady();
        entry->CheckDestroy();
      }
    });
  }
};

void BuildMainScene() {
  Content::BuildSceneEventSystem();
  Content::BuildMainBoard().manager->Init();
  engine::GameObject::Create("SceneReady")->AddComponent<MainSceneReady>();
}

}  // namespace

void StartGame() {
  engine::SceneManager::Register(Game::Scripts::GameEntry::MAIN_SCENE, BuildMainScene);
  Content::RegisterEntryScene();
  engine::SceneManager::LoadScene(Content::ENTRY_SCENE);
}

}  // namespace app
