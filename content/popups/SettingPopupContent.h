#pragma once
// The settings popup of the main scene, built inactive under `parent` (the
// popups' canvas): the sound switch as its on and off buttons, continue and
// close.
//
// The HUD adds it to its popup list and opens it from its settings button.
#include "engine/core/GameObject.h"
#include "screens/popups/SettingPopup.h"

namespace Content {

SettingPopup* BuildSettingPopup(engine::GameObject& parent);

}  // namespace Content
