#include "content/popups/NewBGPopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"

namespace Content {

NewBGPopup* BuildNewBGPopup(engine::GameObject& parent) {
  using namespace PopupKit;
  // No frame: the rays, the framed thumbnail and the button stand over the
  // mask, and a tap beside them closes the popup like the button does.
  Frame frame = MakeFrame(parent, "NewBGPopup", "", {0, 0});
  auto* popup = frame.root->AddComponent<NewBGPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Picture(body, "Rays", "Announce/rays", {0, 100});
  Title(body, {0, 450}, "New Land!", "Announce/ribbon_background");
  popup->img_AvartarBG = Picture(body, "img_AvartarBG", "", {0, 100}, {300, 300});
  Picture(body, "Frame", "Announce/thumb_frame", {0, 100});
  Label(body, "Caption", "A new battlefield is yours!", {0, -160}, {900, 80}, 50);
  popup->btn_Claim = Button(body, "btn_Claim", "Popup/button_primary", {0, -335}, "Claim", 52);
  return popup;
}

}  // namespace Content
