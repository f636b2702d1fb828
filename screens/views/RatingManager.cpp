/*
 * Decides whether the rating prompt is due and shows it, with one stored flag as the memory of
 * having asked. CheckRating only reads; ShowRating writes the flag, after which CheckRating
 * answers false.
 */
#include "screens/views/RatingManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "game/data/GameData.h"
#include "screens/popups/RatePopup.h"
#include "services/sdk/VQ_Data.h"

void RatingManager::Awake() { engine::GameObject::DontDestroyOnLoad(&gameObject()); }

bool RatingManager::IsRating() const { return engine::Preferences::GetInt(IS_RATING, 0) == 1; }

void RatingManager::SetIsRating(bool value) {
  engine::Preferences::SetInt(IS_RATING, value ? 1 : 0);
  engine::Preferences::Save();
}

bool RatingManager::CheckRating() const {
  const auto* data = KIT::Template::Scripts::GameData::Instance();
  // The stored flag is tested first, and missing game data means no prompt. With a configured
  // level of 5 the prompt is due at saved level 6 only.
  return !IsRating() && VelquorSDK::VQ_Data::GetBoolData(RATING_POPUP) && data &&
         data->level == VelquorSDK::VQ_Data::GetIntData(LEVEL_SHOW_RATE) + 1;
}

void RatingManager::ShowRating() {
  SetIsRating(true);
  if (RatePopup* popup = engine::GameObject::FindObjectOfType<RatePopup>(true)) popup->Show();
}
