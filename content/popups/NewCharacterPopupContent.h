#pragma once
// The new-fighter announcement of the main scene, built inactive under
// `parent` (the popups' canvas): the title ribbon, and the content block
// (avatar, name, attack and hit points, the cool button) that moves down
// below a medium-rectangle advert when one shows.
//
// The HUD adds it to its popup list; after the first merge into a fighter
// it calls Init(record) and Show(), and listens to its OnHided.
#include "engine/core/GameObject.h"
#include "screens/popups/NewCharacterPopup.h"

namespace Content {

NewCharacterPopup* BuildNewCharacterPopup(engine::GameObject& parent);

}  // namespace Content
