#include "content/popups/SummonPopupContent.h"

#include "content/popups/CardListContent.h"
#include "content/views/CardCellContent.h"
#include "screens/popups/SummonPopup.h"

namespace Content {

SummonPopup* BuildSummonPopup(engine::GameObject& parent) {
  PopupParts::Shell shell;
  auto* popup =
      PopupParts::MakePopup<SummonPopup>(parent, "SummonPopup", CARD_PANEL_SIZE, "panel_cards", "SUMMON", shell);
  BuildCardListBody(shell, *popup, SummonRowTemplate());
  return popup;
}

}  // namespace Content
