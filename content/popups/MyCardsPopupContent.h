#pragma once
// The gallery popup, inactive under `parent` (a rectangle of the HUD's
// canvas that it covers): the popup shell titled "Gallery", the type tabs
// and the card list of CardListContent.h with the gallery's cards.
#include "engine/core/GameObject.h"

class MyCardsPopup;

namespace Content {

MyCardsPopup* BuildMyCardsPopup(engine::GameObject& parent);

}  // namespace Content
