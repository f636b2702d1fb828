#pragma once
// A main-scene board for the level manager's tests: small authored configs
// in a temporary resource folder (every fighter id of the game with tiered
// stats, twelve levels of one to three enemies, two background bands), a
// fighter template built like the game's, a body skeleton with short clips,
// a secret box template, the camera of the main scene and a level manager
// with its board. Frames are 1/60 s unless a test says otherwise.
//
// Level layouts (enemy cells, x y id): level 1: (2 3 100); level 2: (1 3 0),
// (3 3 100); level 3: (0 3 101), (2 4 1), (4 3 101); levels 4 to 12 as level 1.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/battle/Team.h"
#include "game/data/GameData.h"

namespace board_test {

inline constexpr const char* kBodyPath = "Test/Body";
inline constexpr const char* kBoxPath = "Test/SecretBox";
inline constexpr const char* kBackground1 = "Test/Background_1";
inline constexpr const char* kBackground2 = "Test/Background_2";

class BoardTest : public testing_support::RuntimeTest {
 protected:
  using Team = Game::Battle::Team;
  using NewCharacter = Game::Battle::NewCharacter;
  using NewGameManager = Game::Battle::NewGameManager;
  using GameData = KIT::Template::Scripts::GameData;

  void SetUp() override;
  void TearDown() override;

  // Writes Resources/<relative> in the test's resource folder.
  void WriteAsset(const std::string& relative, const std::string& text);
  // Loads the three configs from the resource folder (a few frames).
  void LoadConfigs();
  // Replaces the level manager by a new one that takes the configs now loaded.
  void RebuildManager();
  // The remote layouts ("level_data"), parsed at once.
  void SetRemoteLevels(const std::string& levelData);

  GameData& Data() const { return *GameData::Instance(); }
  // Saves the player's board and sets the level up; steps until OnInitLevel.
  void StartLevel(std::vector<GameData::LevelCellData> board = {}, int level = 1);
  // The live fighter standing in a cell, or nullptr.
  NewCharacter* At(int x, int y) const;
  // Fighters come from a pool and go back to it once their death has
  // played, as in the game (the entry scene registers the pool).
  void PoolFighters();
  // The fighter falls in a fight, and its death plays to its end.
  void Fall(NewCharacter* fighter);
  // A fighter made by InitCharacter; nullptr when refused.
  NewCharacter* Spawn(Team team, int x, int y, int id);
  std::vector<NewCharacter*> Fighters(Team team) const;
  engine::Vector3 Centre(int x, int y) const;

  // One touch from a world point to another: down (a frame), moves (a frame
  // each), up (a frame).
  void Drag(engine::Vector3 from, engine::Vector3 to);
  engine::Vector2 ScreenOf(engine::Vector3 world) const;

  void Frames(int count, float dt = 1.0f / 60);

  NewGameManager* manager = nullptr;
  engine::Camera* camera = nullptr;
  std::vector<std::string> analytics;  // the events sent to the analytics sink
  int layoutRefreshes = 0;             // calls of the HUD's layout refresh

 private:
  void BuildManager();
  std::optional<std::string> previousAssets_;
};

}  // namespace board_test
