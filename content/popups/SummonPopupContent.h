#pragma once
// The summon popup, inactive under `parent` (a rectangle of the HUD's
// canvas that it covers): the popup shell titled "Summon", the type tabs
// and the card list of CardListContent.h with the summon's cards (price,
// buy button, "new" tag).
#include "engine/core/GameObject.h"

class SummonPopup;

namespace Content {

SummonPopup* BuildSummonPopup(engine::GameObject& parent);

}  // namespace Content
