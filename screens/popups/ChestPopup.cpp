/*
 * Offers coins for a rewarded advert and pays them once the advert is earned. Show fixes the
 * amount, HandleCollect asks for the advert, and its answer leads to Collected, which closes the
 * popup, raises the payout and reports it.
 */
#include "screens/popups/ChestPopup.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "game/data/GameData.h"
#include "screens/views/ChestHudSeam.h"
#include "screens/views/ChestManager.h"
#include "screens/views/Extentions.h"
#include "services/facade/KitSDK.h"

using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::KitSDK;

bool ChestPopup::IsTrackedLevel(int level) {
  constexpr std::array<int, 5> tracked{7, 11, 16, 21, 26};
  return std::find(tracked.begin(), tracked.end(), level) != tracked.end();
}

void ChestPopup::Awake() {
  BasePopup::Awake();
  if (KIT::KitButton* b = btn_Close.get()) closeToken_ = b->OnClicked.Add([this] { Hide(nullptr); });
  if (KIT::KitButton* b = btn_Collect.get()) collectToken_ = b->OnClicked.Add([this] { HandleCollect(); });
}

void ChestPopup::OnDestroy() {
  if (KIT::KitButton* b = btn_Close.get()) b->OnClicked.Remove(closeToken_);
  if (KIT::KitButton* b = btn_Collect.get()) b->OnClicked.Remove(collectToken_);
  BasePopup::OnDestroy();
}

void ChestPopup::Show() {
  BasePopup::Show();
  // Kept in coinAmount so that the payout equals the label even if prices change meanwhile: prices
  // of 100 and 250 give 5 x 250 = 1250.
  coinAmount = FIGHTERS_WORTH * std::max(ChestHudSeam::PriceOfMelee(), ChestHudSeam::PriceOfRange());
  if (engine::Text* label = txt_Coin.get()) {
    std::string text = "+";
    label->SetText(text.append(Extentions::CoinFormat(coinAmount)));
  }
}

void ChestPopup::HandleCollect() {
  if (IsHiding()) return;
  // The answer can arrive after the popup is destroyed, so the callback holds a Ref and checks it
  // instead of capturing this.
  KitSDK::OpenAdReward([self = engine::Ref<ChestPopup>(this)](bool earned) {
    ChestPopup* popup = self.get();
    if (earned && popup) popup->Collected();
  });
}

void ChestPopup::Collected() {
  // Hiding comes first, so IsHiding already refuses another Collect while the coins are paid.
  Hide([] {
    if (ChestManager* chest = ChestManager::Existing()) chest->TurnOffChest();
  });
  OnEarnCoin.Invoke(coinAmount);
  const GameData* data = GameData::Instance();
  // Without a save record the level is 0, which is not tracked, so only the general event is sent.
  const int level = data ? data->level : 0;
  if (IsTrackedLevel(level)) KitSDK::AddTrackingEventAnalytics("ev_ads_chest_" + std::to_string(level));
  KitSDK::AddTrackingEventAnalytics("ev_ads_open_chest");
}
