#pragma once
// The announcement of a newly unlocked fighter, as far as the HUD uses it:
// initialised with the fighter's record and shown after its first merge.
// Init keeps the record; the labels, the avatar and the placement around a
// medium-rectangle advert come with its screen.
#include "game/config/CharacterConfig.h"
#include "screens/popups/BasePopup.h"

class NewCharacterPopup : public Game::Scripts::BasePopup {
 public:
  Game::Config::CharacterConfig::CharacterData characterData;

  void Init(const Game::Config::CharacterConfig::CharacterData& data) { characterData = data; }
};
