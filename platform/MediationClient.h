#pragma once
// Our stand-in for the advert mediation service: full-screen interstitial
// and rewarded adverts, banners and medium rectangles, all of them the
// game's own house adverts, drawn on an overlay above everything else
// (AdOverlay) both in the window and headless.
//
// How it behaves:
//  - Nothing answers inside the call that asked: every callback (the
//    initialised one and those of AdCallbacks) is posted to the main-thread
//    dispatcher and arrives at the routine step of a later frame, after a
//    latency in real seconds (MediationSettings, "Settings/services").
//  - The service starts with InitializeSdk; loads before that fail.
//  - Each load ends in exactly one loaded or load-failed callback, after
//    loadLatency; it fills by its unit's fill rate. Creating a banner or a
//    medium rectangle starts its load; creating it again replaces the view,
//    and a load of the replaced view still under way is dropped.
//  - A loaded full-screen advert is ready until shown; showing it opens a
//    FullscreenAdvert and reports displayed, then its revenue. Closing it
//    reports hidden; a rewarded advert whose countdown ran out first reports
//    its reward before that. A show that cannot happen (not started, not
//    ready, another advert on screen, a display failure) reports display
//    failed and shows nothing.
//  - A banner or medium rectangle is drawn while it holds a loaded creative
//    and is not hidden; each creative pays one impression once it has been
//    on screen for callbackLatency (hidden sooner, it pays later).
//  - Advert screen time runs on real time, whatever the game's time scale.
// Every callback is also written to the event record (EventSink) as service
// "mediation". Tests script single outcomes on top of the settings and read
// back every call received.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "platform/MediationTypes.h"

namespace platform {

class AdView;
class FullscreenAdvert;

class MediationClient {
 public:
  // This run's client.
  static MediationClient& Instance();

  // ---- the service ----
  void SetExtraParameter(const std::string& key, const std::string& value);
  void SetHasUserConsent(bool hasUserConsent);
  void SetDoNotSell(bool doNotSell);
  void SetUserId(const std::string& userId);
  // Raised once the service has started, initLatency after InitializeSdk.
  engine::Event<> OnSdkInitializedEvent;
  // A second call does nothing.
  void InitializeSdk(const std::vector<std::string>& adUnitIds);
  bool IsInitialized() const { return initialized_; }
  // Logs every unit the service knows with its state.
  void ShowMediationDebugger();

  // ---- interstitials ----
  AdCallbacks InterstitialCallbacks;
  void LoadInterstitial(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowInterstitial(const std::string& adUnitId);
  void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);

  // ---- rewarded adverts ----
  AdCallbacks RewardedCallbacks;
  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId);
  void SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);

  // ---- banners ----
  AdCallbacks BannerCallbacks;
  void CreateBanner(const std::string& adUnitId, AdViewPosition position);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  // "adaptive_banner" "true" spans the strip over the safe area's width.
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
  void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
  // In dp, for a strip of that width; the house banner is 50 dp high.
  float GetAdaptiveBannerHeight(float widthDp) const;

  // ---- medium rectangles ----
  AdCallbacks MRecCallbacks;
  void CreateMRec(const std::string& adUnitId, AdViewPosition position);
  void ShowMRec(const std::string& adUnitId);
  void HideMRec(const std::string& adUnitId);
  void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position);
  // The top-left corner at this offset from the safe area's top-left, in dp.
  void UpdateMRecPosition(const std::string& adUnitId, engine::Vector2 offsetDp);

  // ---- for tests ----
  struct Call {
    std::string name;      // the operation, as "LoadInterstitial"
    std::string adUnitId;  // empty for the service's own operations
    std::string detail;    // the other arguments, as text
  };
  const std::vector<Call>& Calls() const { return calls_; }
  // The names of the calls, in order, optionally only those for one unit.
  std::vector<std::string> CallNames(const std::string& adUnitId = "") const;
  // The next load of this unit fills (or not), whatever its fill rate.
  void ScriptLoad(const std::string& adUnitId, bool fills);
  // The next show of this unit fails to display.
  void ScriptDisplayFailure(const std::string& adUnitId);
  // The full-screen advert on screen, or none.
  FullscreenAdvert* Showing() const;
  // The banner or medium-rectangle view of a unit, or none.
  AdView* View(const std::string& adUnitId) const;
  bool HasUserConsent() const { return hasUserConsent_; }
  bool DoNotSell() const { return doNotSell_; }
  const std::string& UserId() const { return userId_; }
  // A service-wide extra parameter ("" when unset) and a unit's.
  std::string ExtraParameter(const std::string& key) const;
  std::string UnitExtraParameter(const std::string& adUnitId, const std::string& key) const;
  const std::vector<std::string>& InitializedUnits() const { return initUnits_; }

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    std::map<std::string, std::string> extras;
    bool ready = false;
    AdInfo served;  // the loaded creative
    engine::Ref<AdView> view;
    engine::Scheduler::PostId viewLoad = 0;
    engine::Scheduler::PostId impression = 0;
    bool impressionPaid = false;
  };

  AdCallbacks& CallbacksOf(AdFormat format);
  Unit& UnitOf(const std::string& adUnitId, AdFormat format);
  const Unit* Find(const std::string& adUnitId) const;
  void Record(std::string name, const std::string& adUnitId = "", std::string detail = "") const;

  void Load(const std::string& adUnitId, AdFormat format);
  bool Fills(const std::string& adUnitId);
  bool Draw(float chance);
  void Show(const std::string& adUnitId, AdFormat format);
  // A full-screen advert from its display to its close.
  engine::Task<> Present(std::string adUnitId, AdFormat format, AdInfo info);
  void DisplayFailed(const std::string& adUnitId, AdFormat format, AdError error, AdInfo info);
  void CreateView(const std::string& adUnitId, AdFormat format, AdViewPosition position);
  void SetViewShown(const std::string& adUnitId, AdFormat format, bool shown);
  void UpdateImpression(const std::string& adUnitId);
  AdInfo ServedInfo(const std::string& adUnitId, AdFormat format) const;
  double RevenueOf(AdFormat format) const;

  // Posts a callback of a format after `latency` real seconds and writes it
  // to the event record when it is delivered.
  engine::Scheduler::PostId Deliver(float latency, std::string eventName, AdInfo info, std::string error,
                                    std::function<void()> raise);

  mutable std::vector<Call> calls_;
  std::map<std::string, std::string> extras_;
  bool hasUserConsent_ = false;
  bool doNotSell_ = false;
  std::string userId_;
  bool initializeCalled_ = false;
  bool initialized_ = false;
  std::vector<std::string> initUnits_;
  std::map<std::string, Unit> units_;
  std::map<std::string, std::vector<bool>> scriptedLoads_;
  std::map<std::string, int> scriptedDisplayFailures_;
  engine::Ref<FullscreenAdvert> showing_;
  std::mt19937 random_;
  bool seeded_ = false;
};

}  // namespace platform
