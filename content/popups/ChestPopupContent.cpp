#include "content/popups/ChestPopupContent.h"

#include "content/popups/PopupParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/ChestPopup.h"

namespace Content {

using namespace PopupParts;

ChestPopup* BuildChestPopup(engine::GameObject& parent) {
  Shell shell;
  auto* popup = MakePopup<ChestPopup>(parent, "ChestPopup", {860, 1060}, "panel_chest", "LUCKY CHEST", shell);
  engine::GameObject& panel = *shell.panel;
  popup->btn_Close = shell.close;

  Picture(panel, "Rays", "chest_rays", {0, 150}, {640, 640});
  Picture(panel, "Chest", "chest_open", {0, 120}, {420, 350});

  engine::Image* reward = Picture(panel, "Reward", "reward_plate", {0, -170}, {520, 130});
  Picture(reward->gameObject(), "Coin", "icon_coin", {-170, 0}, {96, 96});
  engine::Text* amount = Label(reward->gameObject(), "Amount", "+0", {40, 2}, {340, 110}, 72, GOLD, 6);
  popup->txt_Coin = amount;

  KIT::KitButton* collect = Button(panel, "Collect", "button_green", {0, -360}, {420, 140});
  Picture(collect->gameObject(), "Advert", "icon_advert", {-120, 6}, {84, 70});
  Label(collect->gameObject(), "Text", "CLAIM", {45, 6}, {240, 100}, 58);
  popup->btn_Collect = collect;
  return popup;
}

}  // namespace Content
