/*
 * Sets up the application when the entry scene is created, then does the first-run and
 * launch-count work when it starts. Start depends on its order: CheckNewGame resets the count to 0
 * before the base InitService adds one, so a first launch ends at 1.
 */
#include "framework/core/KitEntryScene.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "framework/core/AppOpenCount.h"
#include "framework/core/KitSetting.h"
#include "framework/core/KitSizeConverted.h"

namespace KIT {
namespace {

constexpr const char* kNewGameMarker = "app_new_game";

struct EntryState {
  engine::Ref<KitEntryScene> instance;
};

EntryState& State() { return engine::Runtime::Current().Global<EntryState>(); }

}  // namespace

KitEntryScene* KitEntryScene::Instance() { return State().instance.get(); }

void KitEntryScene::Awake() {
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetRunInBackground(true);
  engine::Application::SetVSyncCount(0);
  engine::Log::SetEnabled(enableDebug);
  KitSizeConverted::SetOrientation(orientation);
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  State().instance = engine::Ref<KitEntryScene>(this);
  OnAwake();
}

void KitEntryScene::Start() {
  CheckNewGame();
  InitService();
  OnStart();
}

void KitEntryScene::CheckNewGame() {
  if (engine::Preferences::HasKey(kNewGameMarker)) return;
  AppOpenCount().Set(0);
  KitSetting::SetVibrate(true);
  KitSetting::SetPlayMusic(true);
  KitSetting::SetPlaySound(true);
  // The marker comes after the defaults, so it is not set before they are written. The base
  // InitService, which Start runs next, flushes it along with the new count.
  engine::Preferences::SetInt(kNewGameMarker, 1);
  OnNewGame();
}

void KitEntryScene::InitService() {
  const int count = AppOpenCount().Get();
  // At 2147483647 the count stays put, because adding one would overflow a signed int.
  if (count < std::numeric_limits<int>::max()) AppOpenCount().Set(count + 1);
}

void KitEntryScene::OnDestroy() {
  EntryState& state = State();
  // Clears the reference only if it still points here, so a replaced entry scene does not wipe its
  // successor.
  if (state.instance.get() == this) state.instance.reset();
}

}  // namespace KIT
