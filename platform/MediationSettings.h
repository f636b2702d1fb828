#pragma once
// The knobs of our advert mediation stand-in (the "mediation" member of
// "Settings/services"). Latencies and advert screen times are real seconds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Json.h"

namespace platform {

// The fill of one advert unit: the chance in [0, 1] that a load fills.
struct AdUnitFill {
  std::string id;
  float fill = 1;
};
MF_JSON_RECORD(AdUnitFill, id, fill)

// Revenue in USD that one impression of each format pays.
struct AdRevenuePerImpression {
  double interstitial = 0.012;
  double rewarded = 0.02;
  double banner = 0.0006;
  double mrec = 0.0015;
};
MF_JSON_RECORD(AdRevenuePerImpression, interstitial, rewarded, banner, mrec)

struct MediationSettings {
  // From the start of the SDK to its initialised callback.
  float initLatency = 0.3f;
  // From a load (or the creation of a banner or medium rectangle) to its
  // loaded or load-failed callback.
  float loadLatency = 1.0f;
  // From what happens on screen (shown, clicked, closed, the reward earned,
  // an impression) or a refused show to the callback that tells of it.
  float callbackLatency = 0.1f;
  // The fill of units that `units` does not name.
  float fill = 1;
  std::vector<AdUnitFill> units;
  // The chance that showing a ready full-screen advert fails.
  float displayFailRate = 0;
  AdRevenuePerImpression revenue;
  std::string networkName = "Velquor House Ads";
  // An interstitial counts down this long; then its close button appears.
  float interstitialSeconds = 5;
  // A rewarded advert counts down this long; it grants its reward when the
  // countdown has run out. Its close button appears after rewardedCloseDelay,
  // and closing it earlier than the end forfeits the reward.
  float rewardedSeconds = 15;
  float rewardedCloseDelay = 3;
  // Seed of the fill and display-failure draws of a run.
  int64_t seed = 1;
};
MF_JSON_RECORD(MediationSettings, initLatency, loadLatency, callbackLatency, fill, units, displayFailRate, revenue,
               networkName, interstitialSeconds, rewardedSeconds, rewardedCloseDelay, seed)

}  // namespace platform
