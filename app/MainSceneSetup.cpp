#include "MainSceneSetup.h"

#include "content/board/MainBoard.h"
#include "content/entry/EntryScene.h"
#include "content/hud/MainHud.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/core/SceneManager.h"
#include "screens/entry/GameEntry.h"

namespace app {
namespace {

// The HUD's start sets up the saved level, and 0.25 s later it reports the
// scene ready to the entry scene.
void BuildMainScene() {
  Content::BuildSceneEventSystem();
  Content::BuildMainHud(Content::BuildMainBoard());
}

}  // namespace

void StartGame() {
  engine::SceneManager::Register(Game::Scripts::GameEntry::MAIN_SCENE, BuildMainScene);
  Content::RegisterEntryScene();
  engine::SceneManager::LoadScene(Content::ENTRY_SCENE);
}

}  // namespace app
