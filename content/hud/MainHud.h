#pragma once
// The main scene's interface over the board, laid out for a 1080 x 1920
// portrait screen and fitted to others by KitScaleCanvas (every canvas) and
// KitSafeArea (the top and bottom panels). Five canvases, drawn by the main
// camera in the sorting layer "UI", back to front:
//
//   HudCanvas (100)        top: settings; the level plate and the band bar
//                          of the next background; daily and gallery (left)
//                          and summon (right) beside the enemy rows; the
//                          secret-box offer beside the player's rows.
//                          bottom: buy melee | FIGHT | buy ranged (the
//                          advert twins in the buy buttons' places), over
//                          the banner's strip. The flying chest and its
//                          parked buttons.
//   TutorialCanvas (9000)  the tutorial's hand and arrow, and its mask
//                          around the button of a buy step.
//   ResourcesCanvas (9998) the coin and gem counters, and the coins and gems
//                          that fly into them; raised over the popups while
//                          the daily reward pays out.
//   PopupCanvas (10000)    the result popup, the summon, gallery, settings,
//                          new-fighter, chest, daily-reward and
//                          new-background popups (the HUD's list) and the
//                          rating prompt.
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
