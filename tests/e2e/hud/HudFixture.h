#pragma once
// The main scene as the game builds it, board and HUD, on a 1080 x 1920
// screen, with a save record and remote switches of the test's choosing.
// The analytics client cannot start, so no remote fetch changes a switch
// and every event the game sends stays in the analytics queue, in order.
// Frames are 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/hud/MainHud.h"
#include "engine/core/Math.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/ui/KitButton.h"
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
  void TearDown() override;

  // A remote switch or number, as a fetch would have stored it.
  static void Remote(const std::string& key, int value);
  // Stores the record, builds the scene and steps until its level is set up.
  // The free daily gem has just been claimed in it.
  void StartScene(int level, double coin, std::vector<LevelCellData> board = {}, int gem = 0);
  // The scene from the record already stored, as a new run of the game
  // builds it, stepped until its level is set up.
  void BuildScene();
  void LoadConfigs();
  // Steps until the next level set-up (OnInitLevel); false when none came.
  bool WaitForLevel(float seconds = 10);

  // The advert services of the game on the mediation stand-in, started and
  // loaded: rewarded adverts run 2 s and interstitials 1 s, with no interval.
  void StartAdverts();
  // Closes the full-screen advert on screen once it has run `seconds`
  // (its reward granted when it has run to its end); false when none is up.
  bool CloseAdvert(float seconds);
  // How many show requests of that kind reached the advert service.
  int Shows(const std::string& kind) const;

  // The preferences in a file of the data folder from now on, as in the game.
  void StoreOnDisk();
  // The save record as a new process would read it from that file.
  GameData StoredRecord() const;
  // The text of the last tooltip shown, or "".
  std::string Tooltip() const;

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
  // The centre of a board cell, and where the screen shows a world point.
  engine::Vector3 Centre(int x, int y) const;
  engine::Vector2 ScreenOf(engine::Vector3 world) const;
  // A touch from one cell's centre to another's, a frame for each step.
  void Drag(Game::Battle::Cell from, Game::Battle::Cell to);
  // A touch from one world point to another, a frame for each step.
  void DragPoints(engine::Vector3 from, engine::Vector3 to);
  // A tap on the middle of an interface object, as a finger gives it.
  void Tap(const engine::GameObject& object);
  // A tap where the screen shows a world point.
  void TapAt(engine::Vector3 world);

  // The tutorial's hand: up, the world point its fingertip shows, and
  // whether it shows its pressing picture.
  bool HandShown() const;
  engine::Vector3 HandPoint() const;
  bool HandPressing() const;
  // Watches the hand drag (one loop at most): where it lets go, then where
  // it presses again; false when it does not loop in that time.
  bool FollowDragHand(engine::Vector3& from, engine::Vector3& to);
  // The end of a fight, as the level manager reports it.
  void EndFight(Team winner);

  Content::MainBoard board;
  Content::MainHud scene;
  Game::Battle::GameUIController* hud = nullptr;
  Game::Battle::NewGameManager* manager = nullptr;
  WinLosePopup* popup = nullptr;
  int levelsSetUp = 0;

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace hud_test
