/*
 * Presents a fighter's record and shares the screen with a medium-rectangle advert. Init fills the
 * labels and avatar, which Show leaves alone, so it is called for each new fighter. Show requests
 * the advert and Hide removes it.
 */
#include "screens/popups/NewCharacterPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameSound.h"
#include "framework/ui/KitButton.h"
#include "screens/views/ScreenSprites.h"
#include "services/facade/KitSDK.h"

using KIT::Template::Scripts::GameSound;
using KIT::Template::Scripts::KitSDK;

void NewCharacterPopup::Awake() {
  BasePopup::Awake();
  if (KIT::KitButton* cool = btn_Cool.get()) {
    coolToken_ = cool->OnClicked.Add([this] {
      GameSound::Instance().StopNewPopupSfx();
      Hide(nullptr);
    });
  }
}

void NewCharacterPopup::OnDestroy() {
  if (KIT::KitButton* cool = btn_Cool.get()) cool->OnClicked.Remove(coolToken_);
  BasePopup::OnDestroy();
}

void NewCharacterPopup::Init(const Game::Config::CharacterConfig::CharacterData& data) {
  if (engine::Text* t = txt_Name.get()) t->SetText(data.name);
  if (engine::Text* t = txt_Dame.get()) t->SetText(std::to_string(data.atk));
  if (engine::Text* t = txt_Heart.get()) t->SetText(std::to_string(data.hp));
  if (engine::Image* avatar = img_Avatar.get()) ScreenSprites::Show(*avatar, data.avatarPath, "NewCharacterPopup");
  // Placed here and again in Show, since the advert may appear or go between the two calls.
  ShowContentByMrec();
}

void NewCharacterPopup::ShowContentByMrec() {
  engine::RectTransform* rect = content.get();
  if (!rect) return;
  const engine::Vector3& p = KitSDK::IsMRECDisplayed() ? posShowMrec : posHideMrec;
  rect->SetAnchoredPosition({p.x, p.y});
}

void NewCharacterPopup::Show() {
  BasePopup::Show();
  GameSound::Instance().NewPopupSfx();
  KitSDK::ShowMREC();
  // Runs after the request, so that an advert already on screen by now is taken into account.
  ShowContentByMrec();
}

void NewCharacterPopup::Hide(std::function<void()> onFinish) {
  BasePopup::Hide(std::move(onFinish));
  // The base Hide only starts the closing clip, so the advert goes as the clip begins, not when it
  // ends.
  KitSDK::HideMREC();
}
