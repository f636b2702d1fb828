#pragma once
// The new-background announcement of the main scene, built inactive under
// `parent` (the popups' canvas): the framed thumbnail and the claim button.
//
// The HUD adds it to its popup list; after a tenth level it calls
// Init(id)->Show().
#include "engine/core/GameObject.h"
#include "screens/popups/NewBGPopup.h"

namespace Content {

NewBGPopup* BuildNewBGPopup(engine::GameObject& parent);

}  // namespace Content
