#pragma once
// The main scene as the game builds it, board and HUD, on a 1080 x 1920
// screen, with a save record and remote switches of the test's choosing.
// The analytics client cannot start, so no remote fetch changes a switch
// and every event the game sends stays in the analytics queue, in order.
// Frames are 1/60 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/hud/MainHud.h"
#include "engine/core/Math.h"
#include "game/battle/NewCharacter.h"
#include "game/battle/NewGameManager.h"
#include "game/data/GameData.h"
#include "screens/hud/GameUIController.h"
#include "screens/popups/WinLosePopup.h"

namespace hud_test {

using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;

class HudTest : public testing_support::RuntimeTest {
 protected:
  using Team = Game::Battle::Team;
  using NewCharacter = Game::Battle::NewCharacter;

  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override;

  // A remote switch or number, as a fetch would have stored it.
  static void Remote(const std::string& key, int value);
  // Stores the record, builds the scene and steps until its level is set up.
  void StartScene(int level, double coin, std::vector<LevelCellData> board = {}, int gem = 0);
  // Steps until the next level set-up (OnInitLevel); false when none came.
  bool WaitForLevel(float seconds = 10);

  void Frames(int count);
  void Seconds(float seconds);

  GameData& Data() const { return *GameData::Instance(); }
  std::vector<std::string> Events() const;
  bool Sent(const std::string& name) const;
  std::vector<NewCharacter*> Fighters(Team team) const;
  // The live player fighter whose cell is (x, y), or nullptr.
  NewCharacter* PlayerAt(int x, int y) const;
  bool Shown(const engine::GameObject* object) const { return object && object->activeInHierarchy(); }
  template <class T>
  bool Shown(const engine::Ref<T>& ref) const {
    return ref && ref->gameObject().activeInHierarchy();
  }
  bool Shown(const engine::Ref<engine::GameObject>& ref) const { return ref && ref->activeInHierarchy(); }
  // The end of a fight, as the level manager reports it.
  void EndFight(Team winner);

  Content::MainBoard board;
  Content::MainHud scene;
  Game::Battle::GameUIController* hud = nullptr;
  Game::Battle::NewGameManager* manager = nullptr;
  WinLosePopup* popup = nullptr;
  int levelsSetUp = 0;
};

}  // namespace hud_test
