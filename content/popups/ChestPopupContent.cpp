/*
 * Builds the chest popup's widgets and hands the popup the ones it works with: the close button,
 * the amount text and the collect button.
 */
#include "content/popups/ChestPopupContent.h"

#include "content/popups/PopupParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/ChestPopup.h"

namespace Content {

using namespace PopupParts;

ChestPopup* BuildChestPopup(engine::GameObject& parent) {
  Shell shell;
  // MakePopup fills the shell, so its panel and close button can be read only after this call.
  auto* popup =
      MakePopup<ChestPopup>(parent, "ChestPopup", "Popup/frame_medium", {900, 940}, {0, -10}, "Lucky Chest", shell);
  engine::GameObject& panel = *shell.panel;
  popup->btn_Close = shell.close;

  Picture(panel, "Chest", "Chest/chest_open", {0, 150}, {440, 400});
  // The amount starts after the coin and grows to the right.
  engine::GameObject& reward = Box(panel, "Reward", {0.5f, 0.5f}, {0, -110}, {420, 110})->gameObject();
  Picture(reward, "Coin", "Currency/coin", {-120, 0}, {96, 96});
  // The coin spans -168 to -72 (centre -120, width 96) and this box -60 to 240, which leaves a gap
  // of 12.
  popup->txt_Coin = Label(reward, "Amount", "+0", {90, 0}, {300, 100}, 64, WHITE, 5);
  popup->txt_Coin->SetAlignment(engine::TextAnchor::MiddleLeft);

  KIT::KitButton* collect = Button(panel, "Collect", "Popup/button_ads", {0, -295}, {460, 150});
  Label(collect->gameObject(), "Text", "Collect", {50, 10}, {300, 90}, 48);
  popup->btn_Collect = collect;
  return popup;
}

}  // namespace Content
