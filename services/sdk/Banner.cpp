/*
 * Drives one banner through the mediation client and keeps what the game wants apart from what the
 * client has loaded. InitializeBannerAds must succeed before ShowBanner reaches the client; until
 * then only the wish is stored, and OnLoaded applies it later. A failed load goes through
 * OnLoadFailed to LoadBanner, whose result comes back through the same callbacks.
 */
#include "services/sdk/Banner.h"

#include "engine/render/Screen.h"
#include "framework/core/RoutineUtils.h"
#include "platform/MediationClient.h"
#include "services/sdk/AdBackOff.h"
#include "services/sdk/EventHook.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {
platform::MediationClient& Client() { return platform::MediationClient::Instance(); }
}  // namespace

void Banner::InitializeBannerAds(bool isAdaptive, platform::AdViewPosition position) {
  MediationManager* manager = GetComponent<MediationManager>();
  // A missing manager gives an empty id and ends like a missing key: _isInit stays false and no
  // callback is hooked.
  _bannerAdUnitId = manager ? manager->BANNER_ID() : std::string();
  if (_bannerAdUnitId.empty()) {
    VQ_Utils::Log("BannerAds key empty, Aborting", engine::LogLevel::Warning);
    return;
  }
  Client().CreateBanner(_bannerAdUnitId, position);
  Client().SetBannerExtraParameter(_bannerAdUnitId, "adaptive_banner", isAdaptive ? "true" : "false");
  Client().SetBannerBackgroundColor(_bannerAdUnitId, engine::Color::black());
  platform::AdCallbacks& callbacks = Client().BannerCallbacks;
  unhook_.push_back(Hook(callbacks.OnAdLoadedEvent, [this](std::string, platform::AdInfo) { OnLoaded(); }));
  unhook_.push_back(Hook(callbacks.OnAdLoadFailedEvent, [this](std::string, platform::AdError) { OnLoadFailed(); }));
  unhook_.push_back(Hook(callbacks.OnAdClickedEvent,
                         [](std::string, platform::AdInfo) { MediationManager::SetIsSkipResumeAds(true); }));
  VQ_Utils::Log("Initialize BannerAds");
  _isInit = true;
  Client().HideBanner(_bannerAdUnitId);
}

void Banner::ShowBanner(bool enable) {
  isEnable = enable;
  if (!_isInit) return;
  if (enable) {
    Client().ShowBanner(_bannerAdUnitId);
    isShowing = true;
  } else {
    Client().HideBanner(_bannerAdUnitId);
    isShowing = false;
  }
}

void Banner::OnLoaded() {
  _retryAttempt = 0;
  if (isEnable) ShowBanner(true);
}

void Banner::OnLoadFailed() {
  ++_retryAttempt;
  // The count is raised first, so the first failure waits 2 seconds and the third waits 8.
  KIT::Utils::RoutineUtils::WaitInvoke(this, BackOffSeconds(_retryAttempt, kMaxBackOffExponent), [this] { LoadBanner(); });
}

void Banner::LoadBanner() {
  Client().CreateBanner(_bannerAdUnitId, platform::AdViewPosition::BottomCenter);
  Client().HideBanner(_bannerAdUnitId);
}

float Banner::GetBannerHeight() const {
  const float dpi = engine::Screen::dpi();
  // A width of 1080 pixels at 480 dpi gives 1080 / 3 = 360 dp. An unknown density of 0 divides by
  // 1, which avoids a division by zero.
  const float widthDp = static_cast<float>(engine::Screen::width()) / (dpi > 0 ? dpi / 160 : 1);
  return Client().GetAdaptiveBannerHeight(widthDp);
}

// The callbacks hold a bare this and must not outlive the component.
void Banner::OnDestroy() { Unhook(unhook_); }

}  // namespace VelquorSDK
