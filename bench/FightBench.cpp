// A whole fight of 15 against 15 of the game's fighters on the main board,
// headless at 60 frames a second, from the start button to the end of the
// fight. Reported: simulated seconds of fight per second of one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "content/arrow/ArrowTemplate.h"
#include "content/board/MainBoard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/render/Screen.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitConfigManager.h"
#include "framework/core/KitPool.h"
#include "game/battle/Const.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/RemoteDataBaked.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"
#include "game/data/GameData.h"

namespace {

using Game::Battle::NewGameManager;
using Game::Battle::Team;
using KIT::Template::Scripts::GameData;

constexpr float kFrame = 1.0f / 60;
constexpr int kMaxFrames = 600 * 60;

// Both sides: tiers 1 to 4 of both types, the player's mirrored by the enemy.
constexpr int kIds[15] = {1, 101, 2, 102, 3, 103, 4, 104, 3, 103, 2, 102, 1, 101, 2};

void Step() { engine::Runtime::Current().Step(kFrame); }

// A board of 15 against 15, set up and ready to fight.
NewGameManager* SetUpFight() {
  engine::Runtime::Reset();
  engine::Log::SetEnabled(false);
  engine::Random::InitState(99);
  engine::Screen::SetResolution(1080, 1920);
  using namespace Game::Config;
  engine::Task<> load = KIT::KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
      {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
  while (!load.IsCompleted()) Step();

  std::string layout = "1";
  for (int id : kIds) layout.append(",").append(std::to_string(id));
  Game::Battle::RemoteDataBaked::SetRemoteStringSource([layout](const std::string&) { return layout; });
  Game::Battle::RemoteDataBaked::UpdateRemoteConfigData();

  GameData::Load();
  std::vector<GameData::LevelCellData> board;
  for (int i = 0; i < 15; ++i) board.emplace_back(i % 5, i / 5, kIds[i]);
  GameData::Instance()->characters = board;

  NewGameManager* manager = Content::BuildMainBoard().manager;
  // As the entry scene does: the sound catalogue is loaded, arrows and
  // damage numbers come from pools.
  KIT::Template::Scripts::GameSound::Instance();
  for (const char* path : {Content::ARROW_TEMPLATE, Game::Battle::Const::TEXT_DAMAGE}) {
    KIT::KitPool::RegisterPool(engine::Templates::Find(path), 30);
  }
  bool ready = false;
  manager->OnInitLevel.Add([&ready] { ready = true; });
  Step();
  manager->Init();
  while (!ready) Step();
  return manager;
}

void BM_FightFifteenAgainstFifteen(benchmark::State& state) {
  double simulated = 0;
  int fights = 0, playerWins = 0;
  for (auto _ : state) {
    state.PauseTiming();
    NewGameManager* manager = SetUpFight();
    bool over = false;
    manager->OnLastAlive.Add([&](Team winner) {
      over = true;
      playerWins += winner == Team::Player;
    });
    state.ResumeTiming();

    manager->StartBattle();
    int frames = 0;
    while (!over && frames < kMaxFrames) {
      Step();
      ++frames;
    }
    simulated += frames * kFrame;
    ++fights;

    state.PauseTiming();
    engine::Runtime::Reset();
    state.ResumeTiming();
  }
  state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["fight_s"] = benchmark::Counter(fights ? simulated / fights : 0);
  state.counters["player_wins"] = benchmark::Counter(playerWins, benchmark::Counter::kAvgIterations);
  engine::Log::SetEnabled(true);
}
BENCHMARK(BM_FightFifteenAgainstFifteen)->Unit(benchmark::kMillisecond);

}  // namespace
