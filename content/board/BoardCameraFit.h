#pragma once
// How much of the world the board camera shows on each reference screen
// shape (its orthographic size), so that the 5 x 6 board with its fighters
// fits every phone and tablet, with the same room beside it for the HUD's
// side buttons as on the phone the HUD is laid out for, and the
// battlefield art fills the screen:
//  - 4:3 tablets and 16:9 phones keep the 6.5 the board is laid out for
//    (a tablet shows 9.75 of the battlefield's 10 units of width);
//  - taller phones keep the 16:9 phone's 7.3 units of width and show more
//    height: up to 19.5 units on a 24:9 phone, inside the battlefield's 20
//    (its 14 around the board and 3 of ground above and below).
// The HUD's canvases match the screen's width on phones too, so board and
// HUD keep their places side by side on every phone.
// KitCameraOtho applies the entry nearest to the screen, and again whenever
// the window changes shape.
#include "engine/core/GameObject.h"

namespace Content {

// Adds the fit to the board camera's object; build it detached and attach
// it afterwards, so the fit starts with these values.
void AddBoardCameraFit(engine::GameObject& camera);

}  // namespace Content
