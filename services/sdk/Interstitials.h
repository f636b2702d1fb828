#pragma once
// The interstitial format (see TieredAdFormat for the tiers). On top of the
// family it keeps the interval: the play time since the last interstitial
// closed, counted in scaled game time while the format is initialised and
// not paused (MediationManager pauses it around every full-screen advert),
// so it also stands still at time scale 0. A normal request is refused
// until "ads_interval" seconds have been counted; a request of the resume
// check skips the interval. The count starts at 0 at initialisation and goes
// back to 0 when an interstitial closes (and when an app-open advert closes
// or shows on resume, through ForceResetInterTime); a rewarded advert
// neither resets it nor counts toward it.
//
// A displayed interstitial adds one to the lifetime count
// "af_inters_displayed_times" and sends "af_inters_displayed", and
// "af_inters_displayed_" + the count while it is at most 20. Its end closes
// the advert cover (AdCoverHook).
//
// Readiness on a format that never initialised answers false; an empty tier
// list leaves the format uninitialised like a list with an empty id.
#include <functional>
#include <string>

#include "platform/MediationTypes.h"
#include "services/sdk/TieredAdFormat.h"

namespace VelquorSDK {

class Interstitials : public TieredAdFormat {
 public:
  Interstitials() : TieredAdFormat("[Interstitials]") {}

  void InitializeInterstitialAds();
  void LoadInterstitial() { LoadCurrentTier(); }
  // `callBack` may be empty.
  void ShowInterstitial(bool isResume, std::function<void(bool)> callBack);
  bool IsInterstitialReady() const;
  // Initialised and the interval has been counted.
  bool CanShowInterstitialCondition() const;

  void Pause();
  void Resume();
  void ForceResetInterTime() { _timeInter = 0; }
  float TimeInter() const { return _timeInter; }
  bool Paused() const { return paused; }

 protected:
  void Update() override;
  void RequestLoad(const std::string& adUnitId) override;
  const char* LoadedAttributionEvent() const override;

 private:
  void OnDisplayed(const std::string& adUnitId);
  void OnHidden(const std::string& adUnitId);
  void OnDisplayFailed(const std::string& adUnitId, const platform::AdError& error);

  float _timeInter = 0;
  bool paused = false;
};

}  // namespace VelquorSDK
