#pragma once
// The rows of the card lists, as templates for the recycling scroll view:
// two cards side by side in a row CARD_ROW_HEIGHT tall.
//
//   CardCellView / SummonCellView   the row (CardCellView)
//   ├ Card1, Card2                  a CardItemView (gallery) or a
//   │                               SummonItemView (summon), 420 x 560:
//   │  ├ Window                     the well behind the avatar
//   │  ├ Avatar                     the fighter's picture (native size)
//   │  ├ Name                       on the band at the top
//   │  ├ Stats                      attack and hit points with their icons
//   │  ├ Buy (summon)               the buy button: price and gem icon
//   │  └ New (summon)               the "new" tag at the top-left corner
#include <memory>

#include "engine/core/Template.h"

namespace Content {

inline constexpr float CARD_ROW_HEIGHT = 580;

std::shared_ptr<const engine::Template> GalleryRowTemplate();
std::shared_ptr<const engine::Template> SummonRowTemplate();

}  // namespace Content
