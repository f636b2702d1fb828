#pragma once
// The chest popup, inactive under `parent` (a rectangle of the HUD's canvas
// that it covers):
//   ChestPopup      the popup shell titled "LUCKY CHEST"
//   └ … Panel
//       ├ Rays, Chest   the open chest in a burst of light
//       ├ Reward        the coin icon and the amount ("+585")
//       └ Collect       the advert button ("CLAIM" with the advert mark)
#include "engine/core/GameObject.h"

class ChestPopup;

namespace Content {

ChestPopup* BuildChestPopup(engine::GameObject& parent);

}  // namespace Content
