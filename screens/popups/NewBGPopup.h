#pragma once
// The announcement of a new battle background, as far as the HUD uses it:
// initialised with the background's id and shown after the result popup of
// every tenth level. Its picture and sound come with its screen.
#include "screens/popups/BasePopup.h"

class NewBGPopup : public Game::Scripts::BasePopup {
 public:
  int id_BG = 0;

  // Keeps the id; returns the popup, for chaining with Show.
  NewBGPopup* Init(int idBG) {
    id_BG = idBG;
    return this;
  }
};
