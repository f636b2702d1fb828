#pragma once
// How much of the world the board camera shows on each reference screen
// shape (its orthographic size), so that the 5 x 6 board with its fighters
// fits every phone and tablet and the battlefield art fills the screen
// where it can:
//  - 4:3 tablets and 16:9 phones keep the 6.5 the board is laid out for;
//  - taller phones show up to the battlefield's full height (7), which
//    still leaves at least 5.8 world units of width for the 5.2 of the
//    board on every screen that picks them;
//  - the tallest shapes grow further, keeping about 6 units of width.
// KitCameraOtho applies the entry nearest to the screen, and again whenever
// the window changes shape.
#include "engine/core/GameObject.h"

namespace Content {

// Adds the fit to the board camera's object; build it detached and attach
// it afterwards, so the fit starts with these values.
void AddBoardCameraFit(engine::GameObject& camera);

}  // namespace Content
