/*
 * Shows the stored sound state as one of two buttons and flips it on a tap. Awake ties four
 * buttons to SetSound and Hide, and OnDestroy takes those listeners off again. Show and SetSound
 * both end in SetStatus, which reads KitSetting afresh, so the popup keeps no copy of the state.
 */
#include "screens/popups/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "framework/core/KitSetting.h"
#include "framework/ui/KitButton.h"
#include "services/facade/KitSDK.h"

void SettingPopup::Awake() {
  BasePopup::Awake();
  // The button names the current state and not the action, so a tap on "on" passes false.
  if (KIT::KitButton* on = btn_SoundOn.get()) onToken_ = on->OnClicked.Add([this] { SetSound(false); });
  if (KIT::KitButton* off = btn_SoundOff.get()) offToken_ = off->OnClicked.Add([this] { SetSound(true); });
  if (KIT::KitButton* go = btn_Continue.get()) continueToken_ = go->OnClicked.Add([this] { Hide(nullptr); });
  if (KIT::KitButton* close = btn_Close.get()) closeToken_ = close->OnClicked.Add([this] { Hide(nullptr); });
}

void SettingPopup::OnDestroy() {
  if (KIT::KitButton* on = btn_SoundOn.get()) on->OnClicked.Remove(onToken_);
  if (KIT::KitButton* off = btn_SoundOff.get()) off->OnClicked.Remove(offToken_);
  if (KIT::KitButton* go = btn_Continue.get()) go->OnClicked.Remove(continueToken_);
  if (KIT::KitButton* close = btn_Close.get()) close->OnClicked.Remove(closeToken_);
  BasePopup::OnDestroy();
}

void SettingPopup::SetSound(bool on) {
  // Stored first, because SetStatus reads the setting back.
  KIT::KitSetting::SetPlaySound(on);
  SetStatus();
}

void SettingPopup::Show() {
  BasePopup::Show();
  SetStatus();
}

void SettingPopup::Hide(std::function<void()> onFinish) {
  // Only the Hide that starts the close asks for the advert: a second tap
  // while the popup closes joins that close.
  const bool starts = gameObject().activeInHierarchy() && !IsHiding();
  // The base call can change what the test above reads, so the test has to come before it.
  BasePopup::Hide(std::move(onFinish));
  if (starts) KIT::Template::Scripts::KitSDK::OpenAdInterstitial();
}

void SettingPopup::SetStatus() {
  const bool on = KIT::KitSetting::CanPlaySound();
  if (KIT::KitButton* button = btn_SoundOn.get()) button->gameObject().SetActive(on);
  if (KIT::KitButton* button = btn_SoundOff.get()) button->gameObject().SetActive(!on);
}
