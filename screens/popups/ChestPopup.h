#pragma once
// The chest popup, as far as the HUD uses it: the coins it pays for an
// advert, raised as OnEarnCoin and credited by the HUD. The offer itself
// comes with its screen.
#include "engine/core/Event.h"
#include "screens/popups/BasePopup.h"

class ChestPopup : public Game::Scripts::BasePopup {
 public:
  engine::Event<double> OnEarnCoin;
};
