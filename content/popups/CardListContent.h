#pragma once
// The body the gallery and the summon popups share, in the tall frame of
// their shell:
//   TabRanged, TabMelee  one tab a fighter type, side by side under the
//                        title; each its grey face, with the coloured face
//                        of the chosen tab (the popup's mark) over it
//   Scroll               the card list: a recycling scroll view over the
//                        rest of the frame, two cards a row, rows of
//                        CARD_ROW_HEIGHT
// Sets the popup's close button, tabs, marks and list.
#include <memory>

#include "content/popups/PopupParts.h"
#include "engine/core/Template.h"

class CardListPopup;

namespace Content {

// The tall frame of the kit, a little above the screen's centre.
inline constexpr engine::Vector2 CARD_FRAME_SIZE{1000, 1660};
inline constexpr engine::Vector2 CARD_FRAME_OFFSET{0, -20};

void BuildCardListBody(const PopupParts::Shell& shell, CardListPopup& popup,
                       std::shared_ptr<const engine::Template> rowTemplate);

}  // namespace Content
