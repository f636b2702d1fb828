#pragma once
// The daily reward popup, as far as the HUD uses it: shown from the daily
// button and once automatically, each claim raised as OnClaimGem and
// credited by the HUD. Its rewards and countdowns come with its screen.
#include "engine/core/Event.h"
#include "screens/popups/BasePopup.h"

class DailyRewardPopup : public Game::Scripts::BasePopup {
 public:
  // The gems of one claim.
  engine::Event<int> OnClaimGem;
};
