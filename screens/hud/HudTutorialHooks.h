#pragma once
// The HUD's calls into the first-levels tutorial and its hand, which plugs
// itself in by filling GameUIController::tutorial when it starts; a hook
// left empty is skipped, so without a tutorial no step runs and no hand
// shows, and the buttons of levels 1 to 3 stay as the scene made them.
//
// The tutorial's steps and flags are its own, but for the HUD's in-progress
// flags (GameUIController::insideTutorial...), which the buttons' layout and
// the buys read; the tutorial sets and clears them.
#include <functional>

#include "engine/core/Math.h"
#include "game/config/CharacterType.h"

namespace Game::Battle {

struct HudTutorialHooks {
  // At the set-up of each level: the step that runs decides the buttons.
  std::function<void()> CheckTutorial;
  // After the buy that ends the ranged-buy step of level 2.
  std::function<void()> CheckTutorialMoveCharacter;
  // After the buy that ends the melee-buy step of level 3.
  std::function<void()> CheckTutorialMergeCharacter;
  // Ends the level-4 step that alternates between the two buy buttons.
  std::function<void()> FinishTutorialBuy2Character;
  // A buy button was tapped, before its coin test: the buy step of that
  // type ends when it runs, and the level-4 hand moves to the other button.
  std::function<void(Config::CharacterType type)> BuyPressed;
  // The fight starts: the steps that end with it complete; the hand hides.
  std::function<void()> StartFight;
  // A drag began on the board.
  std::function<void()> DragBegan;
  // A drag ended; `cellChanged` when the fighter left the cell it came from.
  std::function<void(bool cellChanged)> DragEnded;
  // Two fighters merged.
  std::function<void()> Merged;
  // The merge hint: the hand dragging, without an arrow, between two cells.
  std::function<void(engine::Vector3 from, engine::Vector3 to)> ShowMergeHint;
};

}  // namespace Game::Battle
