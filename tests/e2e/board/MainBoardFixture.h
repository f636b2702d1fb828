#pragma once
// The main scene's board as the game builds it: the authored configs, the
// game's templates and art, the camera and the level manager. A level's
// enemies come from the remote level data the test gives; frames are 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/RemoteDataBaked.h"
#include "game/data/GameData.h"

namespace board_e2e {

class MainBoardTest : public testing_support::RuntimeTest {
 protected:
  using Team = Game::Battle::Team;
  using NewCharacter = Game::Battle::NewCharacter;
  using GameData = KIT::Template::Scripts::GameData;
  using LevelCellData = GameData::LevelCellData;

  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Random::InitState(2024);
    engine::Screen::SetResolution(1080, 1920);
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Frames(1); }));
    GameData::Load();
    board = Content::BuildMainBoard();
    manager = board.manager;
    manager->OnLastAlive.Add([this](Team team) { winners.push_back(team); });
    Frames(1);
  }

  // Enemy layouts of the remote level data, then the level set up.
  void StartLevel(const std::vector<LevelCellData>& player, const std::string& remoteLevels, int level = 1) {
    Game::Battle::RemoteDataBaked::SetRemoteStringSource([remoteLevels](const std::string&) { return remoteLevels; });
    Game::Battle::RemoteDataBaked::UpdateRemoteConfigData();
    GameData::Instance()->characters = player;
    GameData::Instance()->level = level;
    bool ready = false;
    const auto token = manager->OnInitLevel.Add([&ready] { ready = true; });
    manager->Init();
    for (int i = 0; i < 30 && !ready; ++i) Frames(1);
    manager->OnInitLevel.Remove(token);
    ASSERT_TRUE(ready);
  }

  // Fights until one side stands alone; false when `seconds` ran out first.
  bool Fight(float seconds = 120) {
    manager->StartBattle();
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames && winners.empty(); ++i) Frames(1);
    return !winners.empty();
  }

  std::vector<NewCharacter*> Fighters(Team team) const {
    std::vector<NewCharacter*> all;
    manager->Foreach(team, [&all](NewCharacter* c) { all.push_back(c); });
    return all;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Current().Step(kFrame);
  }

  Content::MainBoard board;
  Game::Battle::NewGameManager* manager = nullptr;
  std::vector<Team> winners;
};

}  // namespace board_e2e
