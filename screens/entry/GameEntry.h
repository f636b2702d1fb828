#pragma once
// The entry scene's own component on the start-up base: the loading screen
// (a running skeletal character, the fill bar and its percentage label), the
// start-up sequence, the one load of "MainScene" and the hand-off to it. Its
// object is kept across the scene load, so it also saves the player's record
// when the app is paused and when it quits.
//
// Creation (OnAwake): one of randomSkeletonAssets, drawn at random, gives
// its skeleton to skeletonGraphic, which loops "Run" on track 1 in opaque
// white; a path that does not load leaves the graphic as the scene made it.
//
// Start-up sequence (OnStart, a routine on this object; nothing awaits it):
//  1. both preload lists start, not awaited: each path in order, trimmed,
//     loaded as a template and registered in the object pool with no copies
//     made; a path that fails is logged as an error and the next one goes on;
//  2. the sound catalogue and the media settings;
//  3. the configs "Configs/LevelConfig", "Configs/CharacterConfig" and
//     "Configs/BackgroundConfig", one after the other, and the fighters'
//     asset paths checked; then the save record with its day check, and the
//     one-time grant of 15 gems (ApplicationValidateVersion);
//  4. the handlers are subscribed (so a gate that opened before this is not
//     heard in this run): an app-open advert that opens freezes the bar,
//     sets speed 5 and stops the retries of failed app-open loads; its close
//     lets the bar run again; the gate's opening parses the remote level
//     data and sets speed 5 when "show_open_ads" is off, or when
//     "show_open_ads_first_open" is off on the first launch;
//  5. LoadAsynch("MainScene"): 2.5 s of game time on Android, 1 s elsewhere,
//     then the single-mode load.
// A config that fails in step 3 stops the sequence: the reason goes to
// KIT::StartupError and is shown on the loading screen (txt_error), the save
// record is neither read nor written (the pause and quit saves write
// nothing), nothing is subscribed and no scene is loaded.
//
// The bar, each frame while it runs and no app-open advert is open: the time
// left (elapsed) drops by the scaled frame time times speed, percent follows
// the share of duration that has passed, and it completes at 100 (which
// also stops the app-open load retries). Until an app-open advert has
// opened, the app-open service is asked to show one in every frame in which
// the mediation layer has started, no full-screen advert shows and an
// app-open advert is ready; the service applies its own rules.
//
// First run (no "app_new_game"): the first-run record is saved, unless a
// record is stored already, which is kept.
//
// Hand-off: once the bar is full and the main scene has reported ready
// (TriggerNewSceneReady, then CheckDestroy), the loading screen is
// destroyed at the end of that frame plus two frames; the player is then in
// the game for the adverts, and the banner is asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/KitEntryScene.h"
#include "framework/core/KitString.h"
#include "services/gate/CheckQC.h"
#include "services/sdk/AppOpenAdManager.h"
#include "services/facade/PreloadData.h"

namespace Game::Scripts {

class GameEntry : public KIT::KitEntryScene {
 public:
  // The marker of the one-time gem grant, "version_change_update_game"
  // (default ""); it holds GEM_GRANT_MARKER once the grant is made.
  static KIT::KitString& VERSION_CHANGE_UPDATE_GAME();
  static constexpr const char* GEM_GRANT_MARKER = "add_gem_summon";
  static constexpr int GEM_GRANT = 15;
  static constexpr const char* MAIN_SCENE = "MainScene";

  // The live entry scene, or nullptr.
  static GameEntry* Instance();

  GameEntry();

  // ---- scene data ----
  engine::Ref<VelquorSDK::CheckQC> checkQc;
  engine::Ref<VelquorSDK::Scripts::AppOpenAdManager> appOpen;
  engine::Ref<engine::Image> img_fill;
  engine::Ref<engine::Text> txt_progress;
  // Where the reason of a start-up that stopped is shown: the panel,
  // inactive until then, and its text.
  engine::Ref<engine::GameObject> errorPanel;
  engine::Ref<engine::Text> txt_error;
  engine::Ref<engine::GameObject> loadingContainer;
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  std::vector<PreloadData> preloadAssets;
  std::vector<PreloadData> randomSkeletonAssets;
  float duration = 10;
  float elapsed = 10;
  float speed = 1;

  // ---- state ----
  float percent = 0;
  bool aoaOpened = false;
  bool isLoadingScene = true;
  bool paused = false;
  bool isReadyNewScene = false;

  // Adds 15 gems to the loaded record and stores the marker, both in the
  // one flush of an immediate save, unless the marker is already there.
  void ApplicationValidateVersion();
  // Adds to the bar (at most 100), shows it, then CheckDestroy(). Nothing
  // once the loading screen's removal is scheduled.
  void AddProgress(float value);
  // When the bar is full and the main scene is ready: the loading screen
  // goes at the end of this frame plus two frames. Called by AddProgress and
  // by the main scene's HUD.
  void CheckDestroy();
  // The main scene's HUD is ready; the HUD calls CheckDestroy() right after.
  void TriggerNewSceneReady();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnNewGame() override;
  void Update() override;
  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine StartUp();
  engine::Routine PreloadAssetIE(std::vector<PreloadData> assets);
  engine::Routine LoadAsynch(std::string sceneName);
  void SubscribeHandlers();
  void OnRemoteConfigReady();
  void StopStartUp(const std::string& reason);
  void SaveRecord();

  std::vector<std::function<void()>> unhook_;
};

}  // namespace Game::Scripts
