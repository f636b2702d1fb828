#pragma once
// The rating prompt of the main scene, built inactive under `parent` (the
// popups' canvas): five stars, the question, "later", "rate" and close.
//
// The rating manager finds it in the scene and shows it after the win of
// the rating level; it need not be in the HUD's popup list.
#include "engine/core/GameObject.h"
#include "screens/popups/RatePopup.h"

namespace Content {

RatePopup* BuildRatePopup(engine::GameObject& parent);

}  // namespace Content
