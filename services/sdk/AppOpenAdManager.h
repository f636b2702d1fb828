#pragma once
// App-open adverts over the ad network SDK: one advert held at a time,
// stamped to expire 4 hours after it loaded; the loading screen's question
// every frame (ShowAppOpenAd); and the decision when the app comes back from
// the background. Its object keeps itself across the scene load.
//
// Creation: the SDK is told to raise its advert events on the main thread
// and the app-state notifier is heard (ignored until Init). Before the first
// frame the advert cover's Close is subscribed to OnAdClosedEvent.
//
// Init (once, by the consent gate) starts the SDK and then the first load.
// A load failure is retried at once until StopLoopLoadAOA is set (by the
// entry scene; never cleared). Closing or failing to open always loads anew.
//
// ShowAppOpenAd answers false and shows nothing when "show_open_ads" is off,
// when "show_open_ads_first_open" is off on the first launch (app-open count
// at most 1), or when no fresh showable advert is held.
//
// Return from the background: 0.5 s of real time later, no advert while one
// is on screen, after a skip mark (an advert's display or a banner click),
// before the loading screen has gone or on level 1; otherwise, with
// "resume_ads" on, an app-open advert ("show_open_ads_resume" on: the launch
// switches do not apply) or an interstitial behind the advert cover. Then the
// skip mark is cleared when the mediation layer allows it.
//
// Revenue: the micros of the advert that paid, over a million, with the
// source of that same advert (not of whatever advert is held by then), as
// "ad_impression" (format "Open Ads"); while analytics is not ready the
// report waits 2, 4, 8... seconds of game time. The attribution revenue
// connector is told at once. An analytics manager that is gone drops the
// report with a warning.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "framework/core/KitTime.h"
#include "framework/core/VQ_Singleton.h"
#include "platform/AdNetworkClient.h"
#include "platform/AnalyticsClient.h"

namespace VelquorSDK::Scripts {

class AppOpenAdManager : public VQ_Singleton<AppOpenAdManager> {
 public:
  // The fixed name of the ad network in "ad_impression", and the revenue
  // connector's code for it.
  static constexpr const char* AD_PLATFORM = "VelquorAdNetwork";
  static constexpr int REVENUE_SOURCE_CODE = 1;
  static constexpr const char* AD_FORMAT = "Open Ads";
  static constexpr auto EXPIRY = std::chrono::hours(4);
  static constexpr float RESUME_DELAY = 0.5f;  // real seconds

  // ---- scene data ----
  std::string AndroidUnitID = "velquor_app_open";
  std::string IOSUnitID = "velquor_ios_app_open";

  // ---- state ----
  std::optional<KIT::DateTime> expireTime;
  std::shared_ptr<platform::AppOpenAd> appOpenAd;
  bool isAndroid = false;
  bool hasInit = false;
  bool isForeground = false;
  engine::Event<> OnAdOpenedEvent;
  engine::Event<> OnAdClosedEvent;

  bool StopLoopLoadAOA() const { return stopLoopLoadAOA_; }
  void SetStopLoopLoadAOA(bool value) { stopLoopLoadAOA_ = value; }

  void Init();
  bool ShowAppOpenAd();
  // Init has run and the held advert is showable (no expiry test).
  bool CanShowAd() const;
  // A showable advert held, before its expiry.
  bool IsAdAvailable() const;
  bool IsAdTimeValid() const;
  // Loads unless a showable advert is held.
  void Load();
  // Forgets the held advert and asks for a new one.
  void LoadAppOpenAd();

  // The steps of the paid event of `ad` (the advert that paid).
  void LogAdImpression(const platform::AppOpenAd& ad, const platform::AdValue& adValue);
  void OnAppStateChanged(platform::AppState state);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLoaded(std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdNetworkError> error);
  void RegisterEventHandlers(const std::shared_ptr<platform::AppOpenAd>& ad);
  bool HeldShowable() const;
  engine::Routine SendAnalyticsImpression(std::vector<platform::EventParameter> parameters, float delay);
  engine::Routine DelayCheckResume();

  bool stopLoopLoadAOA_ = false;
  engine::ListenerToken appStateToken_ = 0;
  engine::ListenerToken coverToken_ = 0;
};

}  // namespace VelquorSDK::Scripts
