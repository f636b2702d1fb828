#include "content/popups/NewCharacterPopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"

namespace Content {

NewCharacterPopup* BuildNewCharacterPopup(engine::GameObject& parent) {
  using namespace PopupKit;
  using engine::TextAnchor;
  // No frame: the fighter stands on its rays over the mask. The title
  // ribbon stays high, above where a medium rectangle shows; the content
  // block (rays, avatar, name, stats, button) moves below it then.
  Frame frame = MakeFrame(parent, "NewCharacterPopup", "", {0, 0});
  auto* popup = frame.root->AddComponent<NewCharacterPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;

  engine::RectTransform* content = Box(body, "content", {0, 0}, {1080, 1920});
  popup->content = content;
  engine::GameObject& block = content->gameObject();
  Picture(block, "Rays", "Announce/rays", {0, 140});
  popup->img_Avatar = Picture(block, "img_Avatar", "", {0, 140}, {360, 360});
  popup->txt_Name = Label(block, "txt_Name", "", {0, -90}, {800, 80}, 60);
  Picture(block, "AtkIcon", "Icons/attack", {-160, -170});
  popup->txt_Dame = Label(block, "txt_Dame", "", {-40, -170}, {160, 60}, 44, kWhite, true, TextAnchor::MiddleLeft);
  Picture(block, "HpIcon", "Icons/heart", {60, -170});
  popup->txt_Heart = Label(block, "txt_Heart", "", {180, -170}, {160, 60}, 44, kWhite, true, TextAnchor::MiddleLeft);
  popup->btn_Cool = Button(block, "btn_Cool", "Popup/button_primary", {0, -365}, "Cool!", 52);

  Title(body, {0, 490}, "New Fighter!", "Announce/ribbon_fighter");
  return popup;
}

}  // namespace Content
