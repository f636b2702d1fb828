#pragma once
// What our advert mediation stand-in reports: the formats and their texts,
// the record of a served advert, errors, rewards, where a banner or medium
// rectangle sits, and the callbacks of one format.
#include <string>

#include "engine/core/Event.h"

namespace platform {

// AppOpen is the ad network's full-screen format (AdNetworkClient); the
// mediation service serves the other four.
enum class AdFormat { Interstitial, Rewarded, Banner, MRec, AppOpen };

// The format text of the callbacks: "INTER", "REWARDED", "BANNER", "MREC",
// "APP_OPEN".
const char* FormatText(AdFormat format);

// One served advert, as the callbacks report it.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;     // FormatText
  std::string networkName;  // the network that filled it
  double revenue = 0;       // USD paid for its impression; 0 until paid
};

struct AdError {
  enum Code {
    NoFill = 204,
    NotInitialized = -5601,
    NotReady = -24,
    AlreadyShowing = -23,
    DisplayFailed = -4205,
  };
  int code = NoFill;
  std::string message;
};

struct AdReward {
  std::string label = "reward";
  int amount = 1;
};

// Where a banner or a medium rectangle is placed in the safe area.
enum class AdViewPosition { TopCenter, Centered, BottomCenter };

// The callbacks of one format, raised on the main thread at the routine step
// of a later frame than whatever caused them. Banners and medium rectangles
// report loaded, load failed, clicked and revenue paid; full-screen adverts
// all of them but reward received, which only rewarded adverts raise (before
// the hidden callback of the same advert).
struct AdCallbacks {
  engine::Event<std::string, AdInfo> OnAdLoadedEvent;
  engine::Event<std::string, AdError> OnAdLoadFailedEvent;
  engine::Event<std::string, AdInfo> OnAdDisplayedEvent;
  engine::Event<std::string, AdInfo> OnAdClickedEvent;
  engine::Event<std::string, AdInfo> OnAdHiddenEvent;
  engine::Event<std::string, AdError, AdInfo> OnAdDisplayFailedEvent;
  engine::Event<std::string, AdReward, AdInfo> OnAdReceivedRewardEvent;
  engine::Event<std::string, AdInfo> OnAdRevenuePaidEvent;
};

}  // namespace platform
