#include "content/popups/NewBGPopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"

namespace Content {

NewBGPopup* BuildNewBGPopup(engine::GameObject& parent) {
  using namespace PopupKit;
  constexpr engine::Vector2 kBody{900, 1060};
  Frame frame = MakeFrame(parent, "NewBGPopup", {0, 0}, kBody, "panel_newbg");
  auto* popup = frame.root->AddComponent<NewBGPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, kBody, "NEW BATTLEFIELD!");
  Picture(body, "Glow", "glow", {0, 90}, {820, 820});
  engine::GameObject& picture = Picture(body, "Frame", "picture_frame", {0, 90}, {640, 640})->gameObject();
  popup->img_AvartarBG = Picture(picture, "img_AvartarBG", "", {0, 0}, {612, 612});
  Label(body, "Caption", "A new land to fight on!", {0, -290}, {820, 70}, 44, kGold);
  popup->btn_Claim = Button(body, "btn_Claim", "button_green", {0, -420}, {420, 150}, "AWESOME!", 56);
  return popup;
}

}  // namespace Content
