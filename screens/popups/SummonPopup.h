#pragma once
// The gem summon popup, as far as the HUD uses it: shown from the summon
// button, its choice raised as OnSummonCharacter, hidden by the HUD once the
// fighter is placed. Its list of unlocked fighters comes with its screen.
#include "engine/core/Event.h"
#include "game/config/CharacterConfig.h"
#include "screens/popups/BasePopup.h"

class SummonPopup : public Game::Scripts::BasePopup {
 public:
  // The fighter the player chose to summon for its gem price.
  engine::Event<const Game::Config::CharacterConfig::CharacterData&> OnSummonCharacter;
};
