#pragma once
// The settings popup: the sound switch, shown as one of two buttons (on or
// off) and stored the moment it is tapped, and the continue and close
// buttons, which both hide the popup. An interstitial advert may follow its
// closing (the advert facade's level gate decides).
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "screens/popups/BasePopup.h"

namespace KIT {
class KitButton;
}

class SettingPopup : public Game::Scripts::BasePopup {
 public:
  // Set in the scene, before the object is first active.
  engine::Ref<KIT::KitButton> btn_SoundOn;   // shown while sound is on; a tap switches it off
  engine::Ref<KIT::KitButton> btn_SoundOff;  // shown while sound is off; a tap switches it on
  engine::Ref<KIT::KitButton> btn_Continue;
  engine::Ref<KIT::KitButton> btn_Close;

  // The base Show, then SetStatus.
  void Show() override;
  // The base Hide, then an interstitial request without a callback (once
  // per close: a tap while the popup closes asks for none).
  void Hide(std::function<void()> onFinish) override;
  // Shows the button of the stored sound state.
  void SetStatus();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetSound(bool on);

  engine::ListenerToken onToken_ = 0, offToken_ = 0, continueToken_ = 0, closeToken_ = 0;
};
