#pragma once
// The new-fighter announcement of the main scene, built inactive under
// `parent` (the popups' canvas): the title ribbon, and the content block
// (rays, avatar, name, attack and hit points, the cool button) that moves
// down by 340 when a medium-rectangle advert shows, so that the name, the
// stats and the button stand below the advert and the title above it.
//
// The HUD adds it to its popup list; after the first merge into a fighter
// it calls Init(record) and Show(), and listens to its OnHided.
#include "engine/core/GameObject.h"
#include "screens/popups/NewCharacterPopup.h"

namespace Content {

NewCharacterPopup* BuildNewCharacterPopup(engine::GameObject& parent);

}  // namespace Content
