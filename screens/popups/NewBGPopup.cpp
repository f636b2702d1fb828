/*
 * Announces a background by its id, which Init stores and Show then looks up in the config. Init
 * therefore has to run before Show.
 */
#include "screens/popups/NewBGPopup.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/GameSound.h"
#include "framework/core/KitConfigManager.h"
#include "framework/ui/KitButton.h"
#include "game/config/BackgroundConfig.h"
#include "screens/views/ScreenSprites.h"

namespace {

bool HasBackground(int id) {
  try {
    return KIT::KitConfigManager::Get<Game::Config::BackgroundConfig>()->GetBackgroundById(id) != nullptr;
  } catch (const std::exception& e) {
    // A config that cannot be fetched counts as a missing background, so Show closes the popup
    // instead of letting the exception out.
    engine::Log::Error(std::string("NewBGPopup: ") + e.what());
    return false;
  }
}

}  // namespace

void NewBGPopup::Awake() {
  if (KIT::KitButton* claim = btn_Claim.get()) claimToken_ = claim->OnClicked.Add([this] { Hide(nullptr); });
  BasePopup::Awake();
}

void NewBGPopup::OnDestroy() {
  if (KIT::KitButton* claim = btn_Claim.get()) claim->OnClicked.Remove(claimToken_);
  BasePopup::OnDestroy();
}

NewBGPopup* NewBGPopup::Init(int idBG) {
  id_BG = idBG;
  return this;
}

void NewBGPopup::Show() {
  BasePopup::Show();
  if (!HasBackground(id_BG)) {
    // This has to follow the base Show, because Hide does nothing on a popup that is still hidden.
    // Returning here skips the thumbnail and the sound.
    Hide(nullptr);
    return;
  }
  if (engine::Image* image = img_AvartarBG.get()) {
    ScreenSprites::Show(*image, AVATAR_PATH + std::to_string(id_BG), "NewBGPopup");
  }
  KIT::Template::Scripts::GameSound::Instance().NewEnvironmentSfx();
}
