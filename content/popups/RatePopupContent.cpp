/*
 * Builds the rating prompt as a tree of objects on a PopupKit frame and returns its component. The
 * component sits on the frame's root, while the title, stars, labels and buttons go into the
 * frame's container. The three buttons are handed to the component's fields; the rest is fixed
 * picture and text.
 */
#include "content/popups/RatePopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"

namespace Content {

RatePopup* BuildRatePopup(engine::GameObject& parent) {
  using namespace PopupKit;
  Frame frame = MakeFrame(parent, "RatePopup", "Rating/panel", {0, 0});
  auto* popup = frame.root->AddComponent<RatePopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, {0, 350}, "Rate us");
  popup->btn_close = Button(body, "btn_close", "Popup/button_close", {375, 325});
  // Centred on x = 0 at 120 apart: star 0 at -240, star 2 at 0, star 4 at 240.
  for (int i = 0; i < 5; ++i) Picture(body, "Star", "Rating/star_full", {-240.0f + 120 * i, 190});
  Label(body, "Question", "Enjoying the game?", {0, 50}, {760, 80}, 48, kInk, false);
  Label(body, "Ask", "Give us five stars in the store!", {0, -20}, {760, 60}, 32, kInk, false);
  popup->btn_yes = Button(body, "btn_yes", "Popup/button_primary_small", {-170, -160}, "Yes", 42, {0, 8});
  popup->btn_no = Button(body, "btn_no", "Popup/button_secondary_small", {170, -160}, "Later", 42, {0, 8});
  return popup;
}

}  // namespace Content
