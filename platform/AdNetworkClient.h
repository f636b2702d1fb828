#pragma once
// Our stand-in for the ad network SDK's app-open adverts (the consent side
// of the same SDK is ConsentService), shaped like the outside SDK.
//
//  - Initialize starts the SDK; its completion arrives initLatency later.
//  - AppOpenAd::Load answers its callback exactly once, loadLatency later,
//    with an advert or an error; it fills by appOpenFill (AdNetworkSettings,
//    "Settings/services").
//  - A loaded advert can be shown once. Showing it opens a full-screen house
//    advert on the advert overlay (FullscreenAdvert, as the mediation
//    stand-in draws its interstitials) and reports opened, then the
//    impression and its revenue in micros; closing it reports closed. A show
//    that cannot happen (not loaded, shown already, destroyed, another
//    full-screen advert of this SDK on screen) reports failed to open.
//  - A destroyed advert raises nothing more.
//  - The app-state notifier reports Foreground and Background as the app is
//    resumed and paused.
// Nothing answers inside the call that asked: every callback is posted to
// the main-thread dispatcher and arrives at the routine step of a later
// frame, and is written to the event record as service "ad_network". Advert
// screen time runs on real time. Tests script single outcomes on top of the
// settings and read back every call received.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace platform {

class FullscreenAdvert;

struct AdNetworkError {
  int code = 0;
  std::string message;
  std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

// A paid impression: value in micros of the currency.
struct AdValue {
  int64_t Value = 0;
  std::string CurrencyCode;
};

struct AdapterResponseInfo {
  std::string AdSourceId;
  std::string AdSourceName;
};

struct ResponseInfo {
  std::string responseId;
  AdapterResponseInfo loadedAdapter;
  AdapterResponseInfo GetLoadedAdapterResponseInfo() const { return loadedAdapter; }
  std::string ToString() const;
};

struct AdRequest {};

enum class AppState { Foreground, Background };
const char* ToString(AppState state);

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdNetworkError>)>;

  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

  // Loaded, never shown and not destroyed.
  bool CanShowAd() const;
  void Show();
  void Destroy();
  ResponseInfo GetResponseInfo() const { return response_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  bool Destroyed() const { return destroyed_; }

  engine::Event<AdValue> OnAdPaid;
  engine::Event<> OnAdImpressionRecorded;
  engine::Event<> OnAdClicked;
  engine::Event<> OnAdFullScreenContentOpened;
  engine::Event<> OnAdFullScreenContentClosed;
  engine::Event<AdNetworkError> OnAdFullScreenContentFailed;

  AppOpenAd(std::string adUnitId, ResponseInfo response);

 private:
  friend class AdNetworkClient;
  std::string adUnitId_;
  ResponseInfo response_;
  bool shown_ = false;
  bool destroyed_ = false;
};

class AdNetworkClient {
 public:
  // This run's client.
  static AdNetworkClient& Instance();

  void SetRaiseAdEventsOnMainThread(bool onMainThread);
  bool RaisesOnMainThread() const { return raiseOnMainThread_; }
  // A second call answers at once (on a later frame) and starts nothing.
  void Initialize(std::function<void()> onInitialized);
  bool Initialized() const { return initialized_; }

  // Foreground when the app is resumed, Background when it is paused.
  engine::Event<AppState>& AppStateChanged();

  // ---- for tests ----
  // The next load fills (or not), whatever the fill rate.
  void ScriptLoad(bool fills) { scriptedLoads_.push_back(fills); }
  // The next show fails to open.
  void ScriptShowFailure() { ++scriptedShowFailures_; }
  // The app-open advert on screen, or none.
  FullscreenAdvert* Showing() const;
  // Every call received, in order ("Initialize", "Load", "Show", "Destroy"...).
  const std::vector<std::string>& Calls() const { return calls_; }
  int LoadsAnswered() const { return loadsAnswered_; }

 private:
  friend class AppOpenAd;
  void Load(const std::string& adUnitId, AppOpenAd::LoadCallback callback);
  void Show(const std::shared_ptr<AppOpenAd>& ad);
  void Present(std::shared_ptr<AppOpenAd> ad);
  // Posts a callback of an advert: dropped once the advert is destroyed.
  void Deliver(const std::shared_ptr<AppOpenAd>& ad, const std::string& event, std::function<void(AppOpenAd&)> raise);
  bool Fills();
  void WatchAppState();

  std::vector<std::string> calls_;
  bool raiseOnMainThread_ = false;
  bool initializeCalled_ = false;
  bool initialized_ = false;
  std::vector<bool> scriptedLoads_;
  int scriptedShowFailures_ = 0;
  int loadsAnswered_ = 0;
  int64_t nextResponse_ = 1;
  std::mt19937 random_;
  bool seeded_ = false;
  engine::Ref<FullscreenAdvert> showing_;
  engine::Event<AppState> appStateChanged_;
  bool watching_ = false;
  std::vector<std::weak_ptr<AppOpenAd>> ads_;
};

}  // namespace platform
