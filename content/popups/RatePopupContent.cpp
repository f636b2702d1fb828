#include "content/popups/RatePopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"

namespace Content {

RatePopup* BuildRatePopup(engine::GameObject& parent) {
  using namespace PopupKit;
  constexpr engine::Vector2 kBody{840, 900};
  Frame frame = MakeFrame(parent, "RatePopup", {0, 0}, kBody, "panel_rate");
  auto* popup = frame.root->AddComponent<RatePopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, kBody, "RATE US");
  popup->btn_close = CloseButton(body, kBody);
  for (int i = 0; i < 5; ++i) {
    const float lift = i == 2 ? 30.0f : (i == 1 || i == 3 ? 14.0f : 0.0f);
    Picture(body, "Star", "star", {-280.0f + 140 * i, 200 + lift}, {130, 124});
  }
  Label(body, "Question", "Enjoying Merge Fight?", {0, 40}, {760, 80}, 54);
  Label(body, "Ask", "Tell us what you think\nin the store!", {0, -70}, {760, 120}, 38, engine::Color{0.82f, 0.86f, 1.0f, 1}, 4);
  popup->btn_no = Button(body, "btn_no", "button_grey", {-190, -270}, {340, 130}, "LATER", 50);
  popup->btn_yes = Button(body, "btn_yes", "button_green", {190, -270}, {340, 130}, "RATE", 50);
  return popup;
}

}  // namespace Content
