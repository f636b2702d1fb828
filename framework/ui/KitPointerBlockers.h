#pragma once
// The two kinds of interface objects that stop a board drag from starting
// under the pointer. The board lives below the screens, so it cannot know
// their classes; it knows these bases instead, and the screens' classes
// derive from them:
//   - KitPopupBlocker: the base of every popup (Game::Scripts::BasePopup).
//     A hit on the popup's object or on anything inside it is "over a
//     popup": GetComponentInParent<KitPopupBlocker>() of the hit object.
//   - KitDragBlocker: the base of the marker BlockUI. A hit on an object that
//     carries one is "over a blocking element": GetComponent<KitDragBlocker>()
//     of the hit object itself (its children are not covered).
// Neither has any behaviour of its own.
#include "engine/core/Component.h"

namespace KIT {

class KitPopupBlocker : public engine::Component {};

class KitDragBlocker : public engine::Component {};

}  // namespace KIT
