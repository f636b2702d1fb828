/*
 * Shows one reward and passes its toggle's check event on as OnClaimed, listening from Awake to
 * OnDestroy.
 */
#include "screens/views/DailyRewardAdsItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"

void DailyRewardAdsItemView::Awake() {
  if (KIT::KitButton* toggle = btn_claim.get()) checkedToken_ = toggle->OnChecked.Add([this](bool value) { Claim(value); });
}

void DailyRewardAdsItemView::OnDestroy() {
  if (KIT::KitButton* toggle = btn_claim.get()) toggle->OnChecked.Remove(checkedToken_);
}

void DailyRewardAdsItemView::Init(int gem, bool claimed, bool canClaim) {
  gem_ = gem;
  if (KIT::KitButton* toggle = btn_claim.get()) {
    toggle->gameObject().SetActive(!claimed);
    toggle->SetEnabled(canClaim);
    // The false keeps this change silent; a raised OnChecked would run Claim and look like a tap
    // by the player.
    toggle->SetToggle(canClaim, false);
  }
  if (engine::Text* label = txt_quantity.get()) label->SetText(std::to_string(gem));
}

void DailyRewardAdsItemView::Claim(bool) { OnClaimed.Invoke(); }
