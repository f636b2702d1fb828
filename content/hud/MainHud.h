#pragma once
// The main scene's interface over the board, laid out for a 1080 x 1920
// portrait screen and fitted to others by KitScaleCanvas (every canvas) and
// KitSafeArea (the top and bottom panels). Four canvases, drawn by the main
// camera in the sorting layer "UI", back to front:
//
//   HudCanvas (100)        top: settings, gallery; daily (left) and summon
//                          (right) beside the level plate; the band bar of
//                          the next background; the secret-box offer at the
//                          left of the enemy rows.
//                          bottom: buy melee | FIGHT! | buy ranged (the
//                          advert twins in the buy buttons' places), over
//                          the banner's strip.
//   ResourcesCanvas (9998) the coin and gem counters, and the coins and gems
//                          that fly into them; raised over the popups while
//                          the daily reward pays out.
//   PopupCanvas (10000)    the result popup.
//   BlockCanvas (15000)    the overlay that blocks the HUD's input.
//
// Then the HUD controller, wired to all of it and to the board; its start
// sets up the saved level. The tooltip layer is made when the run has none.
#include "content/board/MainBoard.h"

class WinLosePopup;

namespace Game::Battle {
class GameUIController;
}

namespace Content {

struct MainHud {
  Game::Battle::GameUIController* controller = nullptr;
  WinLosePopup* resultPopup = nullptr;
};

MainHud BuildMainHud(const MainBoard& board);

}  // namespace Content
