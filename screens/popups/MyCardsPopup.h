#pragma once
// The gallery popup, as far as the HUD uses it: shown from the gallery
// button. Its card list comes with its screen.
#include "screens/popups/BasePopup.h"

class MyCardsPopup : public Game::Scripts::BasePopup {};
