/*
 * Joins the shared popup shell to the shared card list, choosing the summon's row template for the
 * list.
 */
#include "content/popups/SummonPopupContent.h"

#include "content/popups/CardListContent.h"
#include "content/views/CardCellContent.h"
#include "screens/popups/SummonPopup.h"

namespace Content {

SummonPopup* BuildSummonPopup(engine::GameObject& parent) {
  PopupParts::Shell shell;
  auto* popup = PopupParts::MakePopup<SummonPopup>(parent, "SummonPopup", "Popup/frame_tall", CARD_FRAME_SIZE,
                                                 CARD_FRAME_OFFSET, "Summon", shell);
  // The shell must be filled by MakePopup first, since the list is built into it.
  BuildCardListBody(shell, *popup, SummonRowTemplate());
  return popup;
}

}  // namespace Content
