/*
 * Takes the player from the first frame of the loading screen to the main scene. The StartUp
 * routine prepares the data and begins the scene load, while Update moves the bar by counting
 * elapsed down; advert and remote-config handlers steer Update through speed, paused and
 * aoaOpened. The two sides meet in CheckDestroy, which needs a full bar and a ready main scene, in
 * whichever order they come. The configs have to load before the save record is touched, and the
 * record before the gem grant. A start-up that stopped also blocks the later saves on pause and
 * quit.
 */
#include "screens/entry/GameEntry.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/KitPool.h"
#include "framework/core/KitResource.h"
#include "framework/core/KitSetting.h"
#include "framework/core/RoutineUtils.h"
#include "framework/core/StartupError.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/battle/RemoteDataBaked.h"
#include "game/data/GameData.h"
#include "services/facade/KitSDK.h"
#include "services/facade/RunningCharacter.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/VQ_Data.h"

namespace Game::Scripts {
namespace {

using KIT::Template::Scripts::GameData;

constexpr float kSceneWaitAndroid = 2.5f;
constexpr float kSceneWaitElsewhere = 1.0f;

struct EntryMarkers {
  KIT::KitString versionChange{"version_change_update_game", ""};
};

// Cuts blanks from both ends and keeps inner ones: for " a b\n" first is 1 and the last kept index
// is 3, so 3 characters, "a b", remain. Blank text returns early because substr would throw on
// npos.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The general format of a single-precision number: at most seven
// significant digits, no trailing zeros.
std::string GeneralFormat(float value) {
  // 32 bytes are ample, since seven digits with sign, point and exponent take about 13. 33.333332
  // comes out as "33.33333" and 100 as "100".
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}

// Breaks the text into lines of at most kErrorLineLength characters at
// spaces (a longer word stands on a line of its own).
std::string WrapLines(const std::string& text) {
  constexpr std::size_t kErrorLineLength = 34;
  std::string out, line, word;
  // Moves the pending word onto the line and starts a new line first if the word and its space
  // would pass the limit. After 30 characters a word of 3 still fits (30 + 1 + 3 = 34), while one
  // of 4 goes to the next line. An empty word returns at once, so runs of spaces shrink to one.
  auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > kErrorLineLength) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      flushWord();
      // A line break in the text is kept. The word before it has just been flushed, so it still
      // lands on the line that ends here.
      if (c == '\n') {
        out += line + "\n";
        line.clear();
      }
    } else {
      word += c;
    }
  }
  // The last word has no space after it, so the loop has not placed it yet.
  flushWord();
  return out + line;
}

}  // namespace

KIT::KitString& GameEntry::VERSION_CHANGE_UPDATE_GAME() {
  return engine::Runtime::Current().Global<EntryMarkers>().versionChange;
}

// The cast gives nullptr both when there is no entry scene and when the live one is of another
// type.
GameEntry* GameEntry::Instance() { return dynamic_cast<GameEntry*>(KIT::KitEntryScene::Instance()); }

GameEntry::GameEntry() { orientation = KIT::KitOrientation::Portrait; }

void GameEntry::OnAwake() {
  KitEntryScene::OnAwake();
  if (randomSkeletonAssets.empty()) {
    engine::Log::Warning("GameEntry: no running character to show on the loading screen");
    return;
  }
  engine::SkeletonGraphic* graphic = skeletonGraphic.get();
  if (!ShowRandomRunningCharacter(graphic, randomSkeletonAssets)) return;
  graphic->SetColor(engine::Color{1, 1, 1, 1});
}

void GameEntry::OnNewGame() {
  // A record already stored without the first-run marker (a store from
  // before the marker, or one that lost it) is the player's: it stays.
  if (engine::Preferences::HasKey(GameData::KEY)) {
    engine::Log::Warning("GameEntry: a save record is stored without the first-run marker; it is kept");
    return;
  }
  GameData::Save(GameData::CreateGameData());
}

void GameEntry::OnStart() {
  KitEntryScene::OnStart();
  StartCoroutine(StartUp());
}

engine::Routine GameEntry::StartUp() {
  StartCoroutine(PreloadAssetIE(preloadAssets));
  StartCoroutine(PreloadAssetIE(randomSkeletonAssets));
  // A sound failure is only logged and start-up goes on, unlike a config failure below, which ends
  // it.
  try {
    KIT::Template::Scripts::GameSound::Instance();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The game's sounds could not be loaded: ") + e.what());
  }
  KIT::KitSetting::LoadMediaData();

  // The configs come before the save record: a run that cannot start must
  // neither read nor write the player's save (the gem grant saves at once).
  using namespace Game::Config;
  // Made before the co_await: g++ 12 destroys the temporaries of a co_await
  // operand twice (here the array of paths).
  engine::Task<> configs = KIT::KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
      {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
  // Collects the reason of either failure, the load or the asset path check, so that one test
  // below handles both.
  std::string failure;
  try {
    co_await configs;
    // The fighters' bodies and arrows must exist before a fight can end.
    KIT::KitConfigManager::Get<CharacterConfig>()->CheckAssetPaths();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    StopStartUp("the game's configs could not be loaded: " + failure);
    co_return;
  }

  // Load comes first because the day check and the gem grant both work on the loaded instance.
  GameData::Load();
  GameData::Instance()->CheckNewDay();
  ApplicationValidateVersion();

  SubscribeHandlers();
  StartCoroutine(LoadAsynch(MAIN_SCENE));
}

void GameEntry::SubscribeHandlers() {
  // The handlers capture this, so each subscription leaves a remover in unhook_ for OnDestroy. The
  // removers hold a Ref rather than the raw pointer, because the service may be gone before this
  // object is.
  if (VelquorSDK::Scripts::AppOpenAdManager* service = appOpen.get()) {
    engine::Ref<VelquorSDK::Scripts::AppOpenAdManager> ref = appOpen;
    const engine::ListenerToken opened = service->OnAdOpenedEvent.Add([this] {
      // aoaOpened is not reset in this class, so Update asks for no further advert after this one.
      // The new speed counts only once paused is cleared: with 4 s left, the bar then needs 0.8 s.
      aoaOpened = true;
      speed = 5;
      paused = true;
      if (auto* service = appOpen.get()) service->SetStopLoopLoadAOA(true);
    });
    const engine::ListenerToken closed = service->OnAdClosedEvent.Add([this] { paused = false; });
    unhook_.push_back([ref, opened, closed] {
      if (auto* service = ref.get()) {
        service->OnAdOpenedEvent.Remove(opened);
        service->OnAdClosedEvent.Remove(closed);
      }
    });
  }
  if (VelquorSDK::CheckQC* gate = checkQc.get()) {
    engine::Ref<VelquorSDK::CheckQC> ref = checkQc;
    const engine::ListenerToken fetched = gate->OnConfigFetched.Add([this] { OnRemoteConfigReady(); });
    unhook_.push_back([ref, fetched] {
      if (auto* gate = ref.get()) gate->OnConfigFetched.Remove(fetched);
    });
  }
}

void GameEntry::OnRemoteConfigReady() {
  Game::Battle::RemoteDataBaked::UpdateRemoteConfigData();
  using VelquorSDK::VQ_Data;
  // The first-open switch matters only while the launch count is 0 or 1; from the second launch
  // on, "show_open_ads" alone decides. At speed 5 a bar with 10 s left fills in 2 s.
  if (!VQ_Data::GetBoolData("show_open_ads") ||
      (!VQ_Data::GetBoolData("show_open_ads_first_open") && KIT::Template::Scripts::KitSDK::AppOpenCount().Get() <= 1)) {
    speed = 5;
  }
}

// The list is taken by value because the routine outlives the call that started it and needs its
// own copy across each co_await.
engine::Routine GameEntry::PreloadAssetIE(std::vector<PreloadData> assets) {
  for (const PreloadData& entry : assets) {
    if (entry.path.empty()) continue;
    const std::string path = Trim(entry.path);
    engine::Task<std::shared_ptr<const engine::Template>> loading =
        KIT::KitResource::LoadAsync<engine::Template>(path);
    try {
      auto prefab = co_await loading;
      KIT::KitPool::RegisterPool(prefab, 0);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Preload of ") + path + " failed: " + e.what());
    }
  }
}

void GameEntry::ApplicationValidateVersion() {
  KIT::KitString& marker = VERSION_CHANGE_UPDATE_GAME();
  if (marker.Get() == GEM_GRANT_MARKER) return;
  GameData* data = GameData::Instance();
  // With no record the method leaves before the marker is touched, so the grant stays due for a
  // later run.
  if (!data) return;
  // The marker and the gems go into the store in one flush (the save's), so
  // a process killed at any moment has either both or neither.
  marker.value = GEM_GRANT_MARKER;
  engine::Preferences::SetString(marker.key, GEM_GRANT_MARKER);
  data->AddGem(GEM_GRANT);
  GameData::Save();
}

engine::Routine GameEntry::LoadAsynch(std::string sceneName) {
  const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
  co_await engine::WaitForSeconds(android ? kSceneWaitAndroid : kSceneWaitElsewhere);
  // An unknown scene name gives a null operation, which has to be caught before isDone is read
  // below.
  std::shared_ptr<engine::AsyncOperation> loading = engine::SceneManager::LoadSceneAsync(sceneName);
  if (!loading) {
    engine::Log::Error("GameEntry: no scene named " + sceneName);
    co_return;
  }
  // Named before the co_await: g++ 12 destroys the temporaries of a
  // co_await operand twice (here the predicate holding the operation).
  engine::WaitUntil loaded([loading] { return loading->isDone; });
  co_await loaded;
}

void GameEntry::Update() {
  if (!isLoadingScene || paused) return;
  elapsed -= engine::Time::deltaTime() * speed;
  // Passes the difference to the target, so percent lands on it: with duration 10 and elapsed 7.5
  // the target is 25, and a bar at 20 gets 5 more. duration must be above zero.
  AddProgress((duration - elapsed) / duration * 100 - percent);
  using VelquorSDK::MediationManager;
  VelquorSDK::Scripts::AppOpenAdManager* service = appOpen.get();
  if (MediationManager::IsInitialize() && !MediationManager::IsShowingAds() && !aoaOpened && service &&
      service->CanShowAd()) {
    service->ShowAppOpenAd();
  }
  // elapsed can end slightly below zero. Adding 100 makes sure the bar is full whatever rounding
  // left, as AddProgress caps it, and clearing isLoadingScene ends the work of Update.
  if (elapsed <= 0) {
    AddProgress(100);
    isLoadingScene = false;
    if (auto* service = appOpen.get()) service->SetStopLoopLoadAOA(true);
  }
}

void GameEntry::AddProgress(float value) {
  if (!loadingContainer.alive()) return;
  percent = std::min(100.0f, percent + value);
  if (auto* fill = img_fill.get()) fill->SetFillAmount(percent / 100);
  if (auto* label = txt_progress.get()) label->SetText(GeneralFormat(percent) + "%");
  CheckDestroy();
}

void GameEntry::CheckDestroy() {
  if (!loadingContainer.alive() || !isReadyNewScene || percent < 100) return;
  // Emptying the member makes any later call return at the guard above, so the hand-off is
  // scheduled once. The callback keeps its own reference.
  engine::Ref<engine::GameObject> container = std::exchange(loadingContainer, {});
  KIT::Utils::RoutineUtils::WaitNextFrame(
      this,
      [container] {
        // The screen may already be gone when the frames have passed. The flag is set before the
        // banner is asked for; the HUD's InitLevel reads the same flag before it shows a banner.
        if (engine::GameObject* screen = container.get()) engine::GameObject::Destroy(screen);
        KIT::Template::Scripts::KitSDK::SetIsEnterGameUseForAdsResume(true);
        KIT::Template::Scripts::KitSDK::ShowBanner();
      },
      2);
}

void GameEntry::TriggerNewSceneReady() { isReadyNewScene = true; }

void GameEntry::StopStartUp(const std::string& reason) {
  KIT::StartupError::Report(reason);
  // The text is set before the panel is switched on, so the panel does not appear without its
  // reason.
  if (auto* label = txt_error.get()) label->SetText("The game cannot start.\n\n" + WrapLines(reason));
  if (auto* panel = errorPanel.get()) panel->SetActive(true);
}

void GameEntry::SaveRecord() {
  // When start-up stops, GameData::Load has not run, so there is no loaded record to write.
  if (KIT::StartupError::Stopped()) return;
  GameData::Save();
}

void GameEntry::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) SaveRecord();
}

void GameEntry::OnApplicationQuit() {
  SaveRecord();
  engine::Log::Info("Save On Application Quit");
}

void GameEntry::OnDestroy() {
  // The list is emptied before its removers run, so none can run twice, and this happens before
  // the base class tears down.
  for (auto& unhook : std::exchange(unhook_, {})) unhook();
  KitEntryScene::OnDestroy();
}

}  // namespace Game::Scripts
