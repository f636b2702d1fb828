#include "MainSceneSetup.h"

#include <exception>
#include <string>

#include "content/BattleTemplates.h"
#include "content/board/MainBoard.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/StartupError.h"
#include "game/battle/NewGameManager.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameData.h"

namespace app {
namespace {

using KIT::Template::Scripts::GameData;

void LoadSaveRecord() {
  if (!engine::Preferences::HasKey(GameData::KEY)) GameData::Save(GameData::CreateGameData());
  GameData::Load();
}

void BuildMainScene() {
  Content::BuildSceneEventSystem();
  Content::BuildMainBoard().manager->Init();
}

// The fighters' bodies and arrows must exist before a fight can end.
void CheckFighterAssets() {
  Content::RegisterBattleTemplates();
  KIT::KitConfigManager::Get<Game::Config::CharacterConfig>()->CheckAssetPaths();
}

}  // namespace

engine::Task<> StartMainScene() {
  engine::SceneManager::Register(MAIN_SCENE, BuildMainScene);
  using namespace Game::Config;
  // Made before the co_await: g++ 12 destroys the temporaries of a co_await
  // operand twice (here the array of paths), which corrupts the heap.
  engine::Task<> configs = KIT::KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
      {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
  try {
    co_await configs;
    CheckFighterAssets();
  } catch (const std::exception& e) {
    KIT::StartupError::Report(std::string("the game's configs could not be loaded: ") + e.what());
    co_return;
  }
  LoadSaveRecord();
  engine::SceneManager::LoadSceneAsync(MAIN_SCENE);
}

}  // namespace app
