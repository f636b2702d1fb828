/*
 * Answers advert requests without showing an advert: a rewarded request reports false before it
 * returns, interstitial requests drop their onFinish uncalled, so no caller may wait on it, and
 * events still reach SDKManager.
 */
#include "screens/hud/NoAdverts.h"

#include "framework/ui/KitTooltipManager.h"
#include "services/sdk/SDKManager.h"

namespace Game::Scripts {

void NoAdverts::OpenAdReward(const std::function<void(bool)>& callback) {
  if (KIT::KitTooltipManager* tooltips = KIT::KitTooltipManager::Instance()) tooltips->Show("No ads available", 3);
  if (callback) callback(false);
}

void NoAdverts::OpenAdInterstitial(const std::function<void()>&) {}

void NoAdverts::OpenAdInterstitial(int, const std::function<void()>&) {}

void NoAdverts::AddTrackingEventAnalytics(const std::string& name) { VelquorSDK::SDKManager::AddTrackingEvent(name); }

}  // namespace Game::Scripts
