/*
 * Builds the settings popup on a PopupKit frame and returns its component. As in the rating
 * prompt, the component goes on the frame's root and the pieces into its container, and the
 * buttons are stored in the component's fields.
 */
#include "content/popups/SettingPopupContent.h"

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"

namespace Content {

SettingPopup* BuildSettingPopup(engine::GameObject& parent) {
  using namespace PopupKit;
  Frame frame = MakeFrame(parent, "SettingPopup", "Popup/frame_small", {0, 0});
  auto* popup = frame.root->AddComponent<SettingPopup>();
  Bind(*popup, frame);
  engine::GameObject& body = *frame.container;
  Title(body, {0, 310}, "Settings");
  popup->btn_Close = Button(body, "btn_Close", "Popup/button_close", {375, 285});
  Label(body, "Sound", "Sound", {-120, 110}, {320, 100}, 60, kInk, false);
  popup->btn_SoundOn = Button(body, "btn_SoundOn", "Settings/sound_on", {170, 110});
  Label(popup->btn_SoundOn->gameObject(), "State", "On", {0, -104}, {160, 50}, 34, kInk, false);
  // Takes the same spot as the sound-on button, so swapping the two looks like one switch. Each
  // state label is a child of its button and is shown or hidden with it.
  popup->btn_SoundOff = Button(body, "btn_SoundOff", "Settings/sound_off", {170, 110});
  Label(popup->btn_SoundOff->gameObject(), "State", "Off", {0, -104}, {160, 50}, 34, kInk, false);
  popup->btn_Continue = Button(body, "btn_Continue", "Popup/button_primary", {0, -140}, "Continue", 48);
  return popup;
}

}  // namespace Content
