/*
 * Puts the start-up scene together in dependency order: templates first, then the event system,
 * the services, the advert cover, and last GameEntry with its loading screen. The consent gate and
 * the app-open manager made by BuildServices are handed on to GameEntry, so the services must
 * exist before it. RegisterEntryScene only stores the builder under the scene's name; the
 * templates are registered when that builder runs.
 */
#include "content/entry/EntryScene.h"

#include <string>
#include <vector>

#include "content/BattleTemplates.h"
#include "content/arrow/ArrowTemplate.h"
#include "content/board/BoardTemplates.h"
#include "content/entry/AdCover.h"
#include "content/entry/LoadingScreen.h"
#include "content/services/AdvertServices.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/Const.h"
#include "platform/StoreClient.h"
#include "services/gate/CheckQC.h"
#include "services/gate/ConsentManager.h"
#include "services/gate/ForceAppUpdate.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/AppOpenAdManager.h"
#include "services/sdk/SDKManager.h"

namespace Content {
namespace {

using Game::Scripts::PreloadData;

// The fighters that may run on the loading screen besides the runner.
constexpr const char* kRunningFighters[] = {"Skeletons/Fighters/Melee_03", "Skeletons/Fighters/Melee_07",
                                            "Skeletons/Fighters/Range_02", "Skeletons/Fighters/Range_06"};

// One string is both the template's key and the skeleton data path, so the name in the preload
// lists leads to the right skeleton.
void RegisterRunnerTemplate() {
  engine::Templates::Register(LOADING_RUNNER_TEMPLATE, engine::Template{"Runner", true, [](engine::GameObject& root) {
                                root.AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataPath(
                                    LOADING_RUNNER_TEMPLATE);
                              }});
}

// Four fixed templates, then the bodies of two kinds in tiers 0 to 10, which makes 22, then the
// backgrounds. The body paths are spelled here a second time, so a change to the tiers or the
// naming must be made in RegisterFighterBodyTemplates too.
std::vector<PreloadData> PooledTemplates() {
  std::vector<PreloadData> list{{Game::Battle::Const::CHARACTER_TEMPLATE},
                                {ARROW_TEMPLATE},
                                {Game::Battle::Const::TEXT_DAMAGE},
                                {SECRET_BOX_TEMPLATE}};
  for (const char* kind : {"Melee", "Range"}) {
    for (int tier = 0; tier <= 10; ++tier) {
      // Pads the tier to two digits: 7 gives "Melee_07" and 10 gives "Melee_10". A fixed "_0"
      // would turn 10 into "_010", a path no body is registered under.
      list.push_back({std::string("Skeletons/Fighters/") + kind + (tier < 10 ? "_0" : "_") + std::to_string(tier)});
    }
  }
  for (const char* background : BACKGROUND_TEMPLATES) list.push_back({background});
  return list;
}

// Returns a fresh list on each call, as the advert cover and GameEntry each keep one of their own.
std::vector<PreloadData> RunningCharacters() {
  std::vector<PreloadData> list{{LOADING_RUNNER_TEMPLATE}};
  for (const char* fighter : kRunningFighters) list.push_back({fighter});
  return list;
}

// Plain pointers that own nothing; they carry the two components GameEntry needs out of
// BuildServices.
struct Services {
  VelquorSDK::CheckQC* gate = nullptr;
  VelquorSDK::Scripts::AppOpenAdManager* appOpen = nullptr;
};

// The outside services' objects, each kept across the scene load.
Services BuildServices() {
  auto sdk = engine::GameObject::CreateDetached("SDK");
  sdk->AddComponent<VelquorSDK::AnalyticsManager>();
  sdk->AddComponent<VelquorSDK::SDKManager>();
  engine::GameObject::Attach(std::move(sdk));
  BuildMediationManager();
  platform::StoreClient::ProvideReviewFlow();

  auto gateObject = engine::GameObject::CreateDetached("CheckQC");
  Services built;
  built.gate = gateObject->AddComponent<VelquorSDK::CheckQC>();
  // A fresh install shows adverts only once the service has said so.
  built.gate->_isEnableQC = false;
  gateObject->AddComponent<VelquorSDK::ConsentManager>();
  auto* update = gateObject->AddComponent<InAppUpdate::ForceAppUpdate>();
  // The update reads the same gate as GameEntry, and is given it while the object is still
  // detached.
  update->checkQc = built.gate;
  engine::GameObject::Attach(std::move(gateObject));

  built.appOpen = engine::GameObject::Create("AppOpenAdManager")->AddComponent<VelquorSDK::Scripts::AppOpenAdManager>();
  return built;
}

}  // namespace

Game::Scripts::GameEntry* BuildEntryScene() {
  RegisterBattleTemplates();
  RegisterBoardTemplates();
  RegisterRunnerTemplate();
  BuildSceneEventSystem();
  const Services services = BuildServices();
  BuildAdCover(RunningCharacters());

  // Built detached: the start-up base reads its lists and the loading
  // screen's parts in its creation step.
  auto object = engine::GameObject::CreateDetached("GameEntry");
  // The screen hangs under the detached object, so the one Attach below brings GameEntry and its
  // screen into the scene together. Every field has to be filled before that.
  LoadingScreen screen = BuildLoadingScreen(*object);
  auto* entry = object->AddComponent<Game::Scripts::GameEntry>();
  entry->checkQc = services.gate;
  entry->appOpen = services.appOpen;
  entry->loadingContainer = screen.root;
  entry->img_fill = screen.fill;
  entry->txt_progress = screen.progress;
  entry->skeletonGraphic = screen.runner;
  entry->errorPanel = screen.errorPanel;
  entry->txt_error = screen.error;
  entry->preloadAssets = PooledTemplates();
  entry->randomSkeletonAssets = RunningCharacters();
  engine::GameObject::Attach(std::move(object));
  return entry;
}

void RegisterEntryScene() {
  // The returned GameEntry is not needed here, as the scene holds the object.
  engine::SceneManager::Register(ENTRY_SCENE, [] { BuildEntryScene(); });
}

}  // namespace Content
