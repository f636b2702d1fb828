#pragma once
// The body the gallery and the summon popups share, under the panel of
// their shell:
//   Tabs      RANGED and MELEE side by side, each a button whose bright
//             "active" face shows while its type is chosen
//   Scroll    the card list: a recycling scroll view, two cards a row,
//             rows of CARD_ROW_HEIGHT, in a dark well
// Sets the popup's close button, tabs, marks and list.
#include <memory>

#include "content/popups/PopupParts.h"
#include "engine/core/Template.h"

class CardListPopup;

namespace Content {

inline constexpr engine::Vector2 CARD_PANEL_SIZE{980, 1580};

void BuildCardListBody(const PopupParts::Shell& shell, CardListPopup& popup,
                       std::shared_ptr<const engine::Template> rowTemplate);

}  // namespace Content
