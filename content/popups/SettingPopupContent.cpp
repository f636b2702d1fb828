#include "content/popups/SettingPopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"

namespace Content {

SettingPopup* BuildSettingPopup(engine::GameObject& parent) {
  using namespace PopupKit;
  constexpr engine::Vector2 kBody{840, 760};
  Frame frame = MakeFrame(parent, "SettingPopup", {0, 0}, kBody, "panel_settings");
  auto* popup = frame.root->AddComponent<SettingPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, kBody, "SETTINGS");
  popup->btn_Close = CloseButton(body, kBody);

  engine::GameObject& row = Box(body, "SoundRow", {0, 110}, {720, 170})->gameObject();
  Label(row, "Caption", "SOUND", {-170, 0}, {320, 80}, 60);
  popup->btn_SoundOn = Button(row, "btn_SoundOn", "button_green", {170, 0}, {300, 120});
  Picture(popup->btn_SoundOn->gameObject(), "Icon", "sound_on", {-80, 6}, {90, 90});
  Label(popup->btn_SoundOn->gameObject(), "Caption", "ON", {40, 6}, {150, 80}, 56);
  popup->btn_SoundOff = Button(row, "btn_SoundOff", "button_grey", {170, 0}, {300, 120});
  Picture(popup->btn_SoundOff->gameObject(), "Icon", "sound_off", {-80, 6}, {90, 90});
  Label(popup->btn_SoundOff->gameObject(), "Caption", "OFF", {40, 6}, {150, 80}, 56);

  popup->btn_Continue = Button(body, "btn_Continue", "button_blue", {0, -190}, {420, 150}, "CONTINUE", 56);
  return popup;
}

}  // namespace Content
