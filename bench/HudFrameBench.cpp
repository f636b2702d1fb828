// One offscreen frame at 1080 x 1920 of the main scene as the game builds it:
// the board of level 12 with its fighters, the HUD over it and the win popup
// open with its arrow moving: the frame stepped, its draw list built and
// drawn into the offscreen surface. Beside it, the same frame with the
// popup closed and the board alone.
#include <benchmark/benchmark.h>

#include "content/board/MainBoard.h"
#include "content/hud/MainHud.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/KitTime.h"
#include "game/battle/NewGameManager.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameData.h"
#include "platform/ServiceSettings.h"
#include "screens/popups/WinLosePopup.h"

namespace {

using namespace engine;
using KIT::Template::Scripts::GameData;

constexpr float kFrame = 1.0f / 60;

void Step() { Runtime::Current().Step(kFrame); }

// False when the scene could not be brought to the open popup.
bool BuildSceneWithPopup() {
  Runtime::Reset();
  Preferences::Bind(nullptr);
  Random::InitState(3);
  Screen::SetResolution(1080, 1920);
  platform::ServiceSettings::Current().analytics.dependencyStatus = "Missing";
  using namespace Game::Config;
  Task<> load = KIT::KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
      {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
  for (int i = 0; i < 10 && !load.IsCompleted(); ++i) Step();
  if (!load.IsCompleted()) return false;
  GameData record = GameData::CreateGameData();
  record.level = 12;
  record.coin = 3400;
  record.gem = 48;
  record.characters = {{2, 0, 104}, {1, 0, 5}, {3, 0, 5}, {0, 1, 103}, {4, 1, 4}, {2, 2, 102}, {1, 2, 3}};
  record.lastTimeClaimedFreeDailyReward = KIT::KitTime::NowUnixTime();  // the daily reward stays closed
  GameData::Save(record);
  GameData::Load();
  Content::BuildSceneEventSystem();
  const Content::MainBoard board = Content::BuildMainBoard();
  bool ready = false;
  const auto token = board.manager->OnInitLevel.Add([&ready] { ready = true; });
  const Content::MainHud hud = Content::BuildMainHud(board);
  for (int i = 0; i < 600 && !ready; ++i) Step();
  board.manager->OnInitLevel.Remove(token);
  board.manager->OnLastAlive.Invoke(Game::Battle::Team::Player);
  for (int i = 0; i < 300 && !hud.resultPopup->gameObject().activeSelf(); ++i) Step();
  for (int i = 0; i < 150; ++i) Step();  // past the confetti
  return ready && hud.resultPopup->gameObject().activeSelf();
}

// Steps and draws frames of the main scene at its result popup, once
// `hide` has hidden what the figure leaves out.
void DrawSceneFrames(benchmark::State& state, void (*hide)()) {
  if (!BuildSceneWithPopup()) {
    state.SkipWithError("the main scene did not reach its result popup");
    return;
  }
  hide();
  SdlOffscreen target(1080, 1920);
  target.Draw(DrawListBuilder::Build());  // textures and text lines made once
  std::size_t commands = 0;
  for (auto _ : state) {
    Step();
    DrawList list = DrawListBuilder::Build();
    commands = list.commands.size();
    target.Draw(list);
  }
  state.counters["commands"] = static_cast<double>(commands);
  Runtime::Reset();
}

void BM_MainSceneFrameWithPopup(benchmark::State& state) {
  DrawSceneFrames(state, [] {});
}
BENCHMARK(BM_MainSceneFrameWithPopup)->Unit(benchmark::kMillisecond);

// The same frame with the popup closed: the board and the HUD.
void BM_MainSceneFrame(benchmark::State& state) {
  DrawSceneFrames(state, [] {
    for (auto* popup : GameObject::FindObjectsOfType<WinLosePopup>()) popup->gameObject().SetActive(false);
  });
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond);

// The board alone, every canvas hidden: what the interface adds is the rest.
void BM_MainSceneBoardFrame(benchmark::State& state) {
  DrawSceneFrames(state, [] {
    for (auto* canvas : GameObject::FindObjectsOfType<Canvas>()) canvas->gameObject().SetActive(false);
  });
}
BENCHMARK(BM_MainSceneBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
