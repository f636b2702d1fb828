#include "content/popups/NewCharacterPopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"

namespace Content {

NewCharacterPopup* BuildNewCharacterPopup(engine::GameObject& parent) {
  using namespace PopupKit;
  constexpr engine::Vector2 kCard{860, 900};
  // The body carries no panel of its own: the card is the content block,
  // and the title stays above where a medium rectangle would show.
  Frame frame = MakeFrame(parent, "NewCharacterPopup", {0, 0}, {1080, 1920}, "");
  auto* popup = frame.root->AddComponent<NewCharacterPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;

  engine::Image* card = Picture(body, "content", "panel_fighter", {0, 0}, kCard);
  popup->content = &card->rectTransform();
  engine::GameObject& block = card->gameObject();
  Picture(block, "Glow", "glow", {0, 190}, {460, 460});
  popup->img_Avatar = Picture(block, "img_Avatar", "", {0, 190}, {330, 330});
  popup->txt_Name = Label(block, "txt_Name", "", {0, -70}, {780, 90}, 70, kGold, 6);
  Picture(block, "AtkIcon", "sword", {-250, -170}, {76, 76});
  popup->txt_Dame = Label(block, "txt_Dame", "", {-130, -170}, {180, 70}, 52);
  Picture(block, "HpIcon", "heart", {80, -170}, {76, 76});
  popup->txt_Heart = Label(block, "txt_Heart", "", {200, -170}, {180, 70}, 52);
  popup->btn_Cool = Button(block, "btn_Cool", "button_green", {0, -330}, {400, 150}, "COOL!", 60);

  // The ribbon over the card's top edge, which stays above a medium rectangle.
  Title(body, {kCard.x, 2 * 480}, "NEW FIGHTER!");
  return popup;
}

}  // namespace Content
