#pragma once
// The flying chest and its parked buttons, under `parent`: a rectangle over
// the screen in a camera-space canvas of the main camera, so that the world
// heights the chest flies at (−0.3 to 0.3) are the board's units. The
// manager hears `manager`'s level events.
//
//   ChestManager          the component, over the whole parent, always on
//   ├ L2R_L, L2R_R        a left-to-right flight: from off the left edge to
//   │                     the right side button
//   ├ R2L_R, R2L_L        a right-to-left flight, the mirror of it
//   ├ ChestFly            the flying chest, a button (hidden until it flies)
//   ├ ButtonL, ButtonR    the chest parked at the left or right edge of the
//                         screen's middle, a KitButton (hidden until parked)
#include "engine/core/GameObject.h"

class ChestManager;
namespace Game::Battle {
class NewGameManager;
}

namespace Content {

ChestManager* BuildChestManager(engine::GameObject& parent, Game::Battle::NewGameManager& manager);

}  // namespace Content
