#pragma once
// The chest popup, inactive under `parent` (a rectangle of the HUD's canvas
// that it covers):
//   ChestPopup      the popup shell titled "Lucky Chest" on the medium frame
//   └ … Panel
//       ├ Chest     the open chest full of coins
//       ├ Reward    the coin and the amount ("+585")
//       └ Collect   the advert button ("Collect" after the video badge)
#include "engine/core/GameObject.h"

class ChestPopup;

namespace Content {

ChestPopup* BuildChestPopup(engine::GameObject& parent);

}  // namespace Content
