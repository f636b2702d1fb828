#pragma once
// The rewarded format (see TieredAdFormat for the tiers). A request is
// answered once: true when the advert closed after granting its reward,
// false when it was closed before, failed to show, or was not ready (then
// with the message "No ads available" for 3 s). A rewarded advert takes part
// in the advert pause but not in the interstitial interval.
#include <functional>
#include <string>

#include "platform/MediationTypes.h"
#include "services/sdk/TieredAdFormat.h"

namespace VelquorSDK {

class Rewarded : public TieredAdFormat {
 public:
  static constexpr const char* NO_ADS_MESSAGE = "No ads available";
  static constexpr float NO_ADS_MESSAGE_SECONDS = 3;

  Rewarded() : TieredAdFormat("[Rewarded]") {}

  void InitializeRewardedAds();
  void LoadRewardedAd() { LoadCurrentTier(); }
  // `callBack` is required.
  void ShowRewarded(std::function<void(bool)> callBack);
  bool IsRewardedAdReady() const;
  bool CanReceiveReward() const { return _canReceiveReward; }

 protected:
  void RequestLoad(const std::string& adUnitId) override;
  const char* LoadedAttributionEvent() const override;

 private:
  void OnDisplayed(const std::string& adUnitId);
  void OnRewardReceived(const std::string& adUnitId);
  void OnHidden(const std::string& adUnitId);
  void OnDisplayFailed();

  bool _canReceiveReward = false;
};

}  // namespace VelquorSDK
