#pragma once
// The settings popup, as far as the HUD uses it: shown from the settings
// button. Its switches come with its screen.
#include "screens/popups/BasePopup.h"

class SettingPopup : public Game::Scripts::BasePopup {};
