#pragma once
// The daily reward popup of the main scene, built inactive under `parent`
// (the popups' canvas): the free-gem card with its claim toggle and
// countdown, the strip of the four advert rewards, their cards and the reset
// countdown.
//
// The HUD adds it to its popup list, opens it with Show() and credits the
// gems of OnClaimGem (and lifts its counters over it while it is open).
#include "engine/core/GameObject.h"
#include "screens/popups/DailyRewardPopup.h"

namespace Content {

DailyRewardPopup* BuildDailyRewardPopup(engine::GameObject& parent);

}  // namespace Content
