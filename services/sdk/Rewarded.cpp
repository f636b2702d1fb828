/*
 * Runs a rewarded advert from request to answer. ShowRewarded stores the callback and starts the
 * advert pause before showing; the service's events then carry the result. A granted reward is
 * only noted in _canReceiveReward, and the answer goes out when the advert is hidden or fails to
 * display. Loading and the choice of tier rest on the base class, whose tier index and retry count
 * this class resets after each closed advert.
 */
#include "services/sdk/Rewarded.h"

#include "framework/ui/KitTooltipManager.h"
#include "platform/MediationClient.h"
#include "services/sdk/EventHook.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/SDKManager.h"
#include "services/sdk/VQ_Config.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
void Rewarded::InitializeRewardedAds() {
  MediationManager* manager = GetComponent<MediationManager>();
  // Without usable tiers _isInit stays false, and each later request is answered false straight
  // away.
  if (!TakeTiers(manager ? manager->REWARDED_LIST_ID() : std::vector<std::string>{})) {
    VQ_Utils::Log("RewardedAds key empty, Aborting", engine::LogLevel::Warning);
    return;
  }
  platform::AdCallbacks& callbacks = Client().RewardedCallbacks;
  unhook_.push_back(Hook(callbacks.OnAdLoadedEvent, [this](std::string id, platform::AdInfo) { OnTierLoaded(id); }));
  unhook_.push_back(Hook(callbacks.OnAdLoadFailedEvent,
                         [this](std::string id, platform::AdError error) { OnTierLoadFailed(id, error.message); }));
  unhook_.push_back(Hook(callbacks.OnAdDisplayedEvent, [this](std::string id, platform::AdInfo) { OnDisplayed(id); }));
  unhook_.push_back(Hook(callbacks.OnAdReceivedRewardEvent,
                         [this](std::string id, platform::AdReward, platform::AdInfo) { OnRewardReceived(id); }));
  unhook_.push_back(Hook(callbacks.OnAdHiddenEvent, [this](std::string id, platform::AdInfo) { OnHidden(id); }));
  unhook_.push_back(Hook(callbacks.OnAdDisplayFailedEvent,
                         [this](std::string, platform::AdError, platform::AdInfo) { OnDisplayFailed(); }));
  LogTagged(" Initialized with tiers: " + TierList());
  _isInit = true;
  // The service's own retries are switched off for each tier, as failed loads are handled here
  // through OnTierLoadFailed.
  for (const std::string& id : _tierIds) Client().SetRewardedAdExtraParameter(id, "disable_auto_retries", "true");
  LoadRewardedAd();
}

void Rewarded::RequestLoad(const std::string& adUnitId) { Client().LoadRewardedAd(adUnitId); }

const char* Rewarded::LoadedAttributionEvent() const { return VQ_Config::AF_REWARDED_API_CALLED; }

void Rewarded::ShowRewarded(std::function<void(bool)> callBack) {
  _callBack = std::move(callBack);
  // Cleared for each request, so a reward from an earlier advert cannot count for this one.
  _canReceiveReward = false;
  if (!_isInit) {
    InvokeCallBack(false);
    return;
  }
  SDKManager::PushAttributionEvent(VQ_Config::AF_REWARDED_AD_ELIGIBLE);
  const std::string id = CurrentTierId();
  const bool ready = Client().IsRewardedAdReady(id);
  VQ_Utils::Log("[Rewarded] Show Tier " + std::to_string(_currentTierIndex) + " ID: " + id +
                ", ready: " + (ready ? "True" : "False"));
  if (ready) {
    // The pause begins before the service is asked to show; OnHidden or OnDisplayFailed ends it.
    ToggleIsShowingAds(true);
    Client().ShowRewardedAd(id);
    return;
  }
  VQ_Utils::Log("Rewarded Ad not ready");
  if (KIT::KitTooltipManager* tooltips = KIT::KitTooltipManager::Instance()) {
    tooltips->Show(NO_ADS_MESSAGE, NO_ADS_MESSAGE_SECONDS);
  }
  InvokeCallBack(false);
}

bool Rewarded::IsRewardedAdReady() const {
  // Looks at the current tier only; another tier that happens to be loaded does not count.
  const std::string id = CurrentTierId();
  return _isInit && !id.empty() && Client().IsRewardedAdReady(id);
}

void Rewarded::OnDisplayed(const std::string& adUnitId) {
  VQ_Utils::Log("[Rewarded] Displayed Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId);
  SDKManager::PushAttributionEvent(VQ_Config::AF_REWARDED_AD_DISPLAYED);
  MediationManager::SetIsSkipResumeAds(true);
}

void Rewarded::OnRewardReceived(const std::string& adUnitId) {
  VQ_Utils::Log("[Rewarded] Reward received Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId);
  // The callback is not run yet, because the advert is still on screen; OnHidden passes this flag
  // on.
  _canReceiveReward = true;
}

void Rewarded::OnHidden(const std::string& adUnitId) {
  VQ_Utils::Log("[Rewarded] Hidden Tier " + std::to_string(_currentTierIndex) + " ID: " + adUnitId);
  // Set before the load, which requests whatever tier the index names, so the next advert starts
  // again from the first tier.
  _currentTierIndex = 0;
  _retryAttempt = 0;
  LoadRewardedAd();
  ToggleIsShowingAds(false);
  // Answered last, so the caller's code runs with the next load requested and the advert pause
  // already lifted.
  InvokeCallBack(_canReceiveReward);
}

void Rewarded::OnDisplayFailed() {
  // The tier index is left alone here, unlike in OnHidden, so the load asks for the current tier
  // again.
  LoadRewardedAd();
  InvokeCallBack(false);
  ToggleIsShowingAds(false);
}

}  // namespace VelquorSDK
