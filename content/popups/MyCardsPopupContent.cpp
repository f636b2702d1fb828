/*
 * Builds the gallery popup in two steps: MakePopup creates the inactive root and fills `shell`,
 * then BuildCardListBody takes that filled shell with the gallery's row template, so their order
 * is fixed.
 */
#include "content/popups/MyCardsPopupContent.h"

#include "content/popups/CardListContent.h"
#include "content/views/CardCellContent.h"
#include "screens/popups/MyCardsPopup.h"

namespace Content {

MyCardsPopup* BuildMyCardsPopup(engine::GameObject& parent) {
  PopupParts::Shell shell;
  auto* popup = PopupParts::MakePopup<MyCardsPopup>(parent, "MyCardsPopup", "Popup/frame_tall", CARD_FRAME_SIZE,
                                                  CARD_FRAME_OFFSET, "Gallery", shell);
  BuildCardListBody(shell, *popup, GalleryRowTemplate());
  return popup;
}

}  // namespace Content
