#pragma once
// The rows of the card lists, as templates for the recycling scroll view:
// two 440 x 560 cards side by side in a row CARD_ROW_HEIGHT tall, laid out
// on the kit's card frames (Sprites/UI/Cards, CATALOGUE.md).
//
//   CardCellView / SummonCellView   the row (CardCellView)
//   └ Card1, Card2                  a CardItemView on its frame (gallery:
//     │                             the unlocked and the grey locked frame)
//     │                             or a SummonItemView (summon)
//     ├ AvatarSpot/Avatar           the fighter's picture (native size); the
//     │                             locked look lowers it 30 into the spot
//     ├ Lock (gallery)              the padlock over a locked fighter
//     ├ Name                        on the name plate
//     ├ Stats                       attack and hit points after their icons
//     ├ Buy (summon)                the buy button: price and small gem
//     └ New (summon)                the "new" tag over the top-left corner
#include <memory>

#include "engine/core/Template.h"

namespace Content {

inline constexpr float CARD_ROW_HEIGHT = 580;

std::shared_ptr<const engine::Template> GalleryRowTemplate();
std::shared_ptr<const engine::Template> SummonRowTemplate();

}  // namespace Content
