#pragma once
// The banner. Created once at initialisation (at the scene's position,
// adaptive or not, on an opaque black strip) and hidden; ShowBanner stores
// the wanted state even before initialisation, and a banner that loads while
// wanted shows. A failed load makes it again after 2, 4, 8, 16, 32, 32 ...
// seconds of game time, always at the bottom centre and hidden, keeping the
// wanted state. A click means the next return from the background shows no
// advert.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/MediationTypes.h"

namespace VelquorSDK {

class Banner : public engine::Component {
 public:
  static constexpr int kMaxBackOffExponent = 5;

  std::string _bannerAdUnitId;
  bool _isInit = false;
  // The banner is wanted.
  bool isEnable = false;
  // The banner was last told to show.
  bool isShowing = false;
  // Failed loads since the last success.
  int _retryAttempt = 0;

  void InitializeBannerAds(bool isAdaptive, platform::AdViewPosition position);
  void ShowBanner(bool isEnable);
  void LoadBanner();
  bool IsShow() const { return isShowing; }
  // The service's adaptive banner height (dp) for the full screen width.
  float GetBannerHeight() const;

 protected:
  void OnDestroy() override;

 private:
  void OnLoaded();
  void OnLoadFailed();

  std::vector<std::function<void()>> unhook_;
};

}  // namespace VelquorSDK
