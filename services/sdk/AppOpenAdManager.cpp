/*
 * Runs a load, show and reload loop around the single advert in appOpenAd. Init leads to
 * LoadAppOpenAd, whose answer lands in OnLoaded; that step stamps the expiry, stores the advert
 * and hooks its events. ShowAppOpenAd and the resume check DelayCheckResume both take the advert
 * from there, and its closed or failed event starts the next load. Callbacks reach the manager
 * through an engine::Ref and stop when it is gone, while the mediation layer's showing flag and
 * interval are reached through helpers that do nothing without a mediation manager.
 */
#include "services/sdk/AppOpenAdManager.h"

#include <cstdio>
#include <map>
#include <cstdlib>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/AttributionClient.h"
#include "services/facade/AdLoading.h"
#include "services/facade/KitSDK.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/Interstitials.h"
#include "services/sdk/MediationManager.h"
#include "services/sdk/VQ_Data.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK::Scripts {
namespace {

using KIT::Template::Scripts::AdLoading;
using KIT::Template::Scripts::KitSDK;

platform::AdNetworkClient& Network() { return platform::AdNetworkClient::Instance(); }

// The run's mediation layer, never made here.
MediationManager* Mediation() {
  // The result is null when neither test finds a manager, so callers must check the pointer before
  // using it.
  if (!MediationManager::Exists() && !engine::GameObject::FindObjectOfType<MediationManager>()) return nullptr;
  return MediationManager::Instance();
}

void ToggleIsShowingAds(bool showing) {
  if (MediationManager* mediation = Mediation()) mediation->ToggleIsShowingAds(showing);
}

void ResetInterstitialInterval() {
  if (MediationManager* mediation = Mediation()) mediation->ForceResetInterTime();
}

// The analytics manager of the run, unless it is gone.
bool AnalyticsAlive() {
  return AnalyticsManager::Exists() || engine::GameObject::FindObjectOfType<AnalyticsManager>() != nullptr;
}

void SendImpression(const std::vector<platform::EventParameter>& parameters) {
  if (!AnalyticsAlive()) {
    engine::Log::Warning("AOA: the analytics manager is gone; the app open ad impression is dropped");
    return;
  }
  // This goes straight to the client with its parameters and does not pass through the manager's
  // event queue, so callers test IsReady() first and do the waiting themselves.
  platform::AnalyticsClient::Instance().LogEvent("ad_impression", parameters);
}

// The double's shortest text that reads back as the same value.
std::string DoubleText(double value) {
  char text[40];
  // Precision grows until the text parses back to the same double. For 0.0025 one digit does not
  // match, and two give "0.0025". Seventeen digits are enough for any finite double, so the line
  // after the loop needs no test.
  for (int digits = 1; digits < 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

void AppOpenAdManager::Awake() {
  // The advert handlers start coroutines and raise game events, so they rely on being called on
  // the main thread.
  Network().SetRaiseAdEventsOnMainThread(true);
  appStateToken_ = Network().AppStateChanged().Add([this](platform::AppState state) { OnAppStateChanged(state); });
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void AppOpenAdManager::Start() {
  coverToken_ = OnAdClosedEvent.Add([] { AdLoading::Close(); });
}

void AppOpenAdManager::OnDestroy() {
  VQ_Singleton<AppOpenAdManager>::OnDestroy();
  // The listener captured a bare this, so it has to come off the notifier before the object is
  // gone.
  Network().AppStateChanged().Remove(appStateToken_);
}

void AppOpenAdManager::Init() {
  if (hasInit) return;
  // Set before the SDK answers, so a second call during start-up cannot initialise it twice.
  // App-state changes are also acted on from here, even though no advert is held yet.
  hasInit = true;
  const engine::RuntimePlatform platform = engine::Application::platform();
  // Any platform other than the iPhone player counts as Android and so requests AndroidUnitID.
  isAndroid = platform != engine::RuntimePlatform::IPhonePlayer;
  VQ_Utils::Log(" AOA: Initializing", engine::LogLevel::Info);
  engine::Ref<AppOpenAdManager> self(this);
  Network().Initialize([self] {
    AppOpenAdManager* manager = self.get();
    if (!manager) return;
    VQ_Utils::Log(" AOA: Initialized", engine::LogLevel::Info);
    manager->LoadAppOpenAd();
  });
}

bool AppOpenAdManager::HeldShowable() const { return appOpenAd && appOpenAd->CanShowAd(); }

bool AppOpenAdManager::CanShowAd() const { return hasInit && HeldShowable(); }

// False until a first load has set the stamp. LoadAppOpenAd drops the advert but leaves the stamp,
// so a true answer does not mean that an advert is held; IsAdAvailable tests both.
bool AppOpenAdManager::IsAdTimeValid() const { return expireTime && KIT::KitTime::Now() < *expireTime; }

bool AppOpenAdManager::IsAdAvailable() const { return HeldShowable() && IsAdTimeValid(); }

void AppOpenAdManager::Load() {
  if (hasInit && HeldShowable()) return;
  LoadAppOpenAd();
}

void AppOpenAdManager::LoadAppOpenAd() {
  // The old advert is destroyed before the request goes out, so the availability tests answer
  // false until OnLoaded stores the new one.
  if (appOpenAd) {
    appOpenAd->Destroy();
    appOpenAd.reset();
  }
  VQ_Utils::Log(" AOA: Loading the app open ad.", engine::LogLevel::Info);
  engine::Ref<AppOpenAdManager> self(this);
  platform::AppOpenAd::Load(isAndroid ? AndroidUnitID : IOSUnitID, platform::AdRequest{},
                            [self](std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdNetworkError> error) {
                              if (AppOpenAdManager* manager = self.get()) manager->OnLoaded(std::move(ad), error);
                            });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<platform::AppOpenAd> ad, std::optional<platform::AdNetworkError> error) {
  if (!ad || error) {
    VQ_Utils::Log("app open ad failed to load an ad with error : " + (error ? error->ToString() : std::string("none")),
                  engine::LogLevel::Info);
    // The flag is read only after a failure. Setting it neither cancels a request under way nor
    // prevents the load that follows a closed advert.
    if (stopLoopLoadAOA_) return;
    LoadAppOpenAd();
    VQ_Utils::Log("reload open ad", engine::LogLevel::Info);
    return;
  }
  engine::Log::Warning("!===> AOA: App open ad loaded with response : " + ad->GetResponseInfo().ToString());
  // An advert loaded at 10:00 is valid up to, but not at, 14:00, because IsAdTimeValid compares
  // with a strict less-than.
  expireTime = KIT::KitTime::Now() + std::chrono::duration_cast<std::chrono::microseconds>(EXPIRY);
  appOpenAd = ad;
  RegisterEventHandlers(ad);
}

void AppOpenAdManager::RegisterEventHandlers(const std::shared_ptr<platform::AppOpenAd>& ad) {
  // The handlers are stored in the advert itself, so a shared pointer captured here would make it
  // own itself and never be freed. The paid handler locks the weak pointer and gives up if the
  // advert has gone.
  std::weak_ptr<platform::AppOpenAd> weak = ad;
  engine::Ref<AppOpenAdManager> self(this);
  ad->OnAdPaid.Add([self, weak](platform::AdValue value) {
    AppOpenAdManager* manager = self.get();
    auto paid = weak.lock();
    if (!manager || !paid) return;
    manager->LogAdImpression(*paid, value);
    engine::Log::Info("!===> AOA: App open ad paid " + std::to_string(value.Value) + " " + value.CurrencyCode + ".");
  });
  ad->OnAdImpressionRecorded.Add(
      [] { VQ_Utils::Log(" AOA: App open ad recorded an impression.", engine::LogLevel::Info); });
  ad->OnAdClicked.Add([] { VQ_Utils::Log(" AOA: App open ad was clicked.", engine::LogLevel::Info); });
  ad->OnAdFullScreenContentOpened.Add([self] {
    VQ_Utils::Log(" AOA: App open ad full screen content opened.", engine::LogLevel::Info);
    // The flag is set without asking for the manager, as it belongs to the mediation layer.
    // DelayCheckResume reads it to avoid placing a second advert over this one.
    ToggleIsShowingAds(true);
    if (AppOpenAdManager* manager = self.get()) manager->OnAdOpenedEvent.Invoke();
  });
  // The interval restarts and the showing flag is cleared before the manager is tested, so both
  // happen even when the manager is gone. The replacement is requested before OnAdClosedEvent, so
  // listeners run after the closed advert has been dropped.
  ad->OnAdFullScreenContentClosed.Add([self] {
    ResetInterstitialInterval();
    VQ_Utils::Log(" AOA: App open ad full screen content closed.", engine::LogLevel::Info);
    ToggleIsShowingAds(false);
    AppOpenAdManager* manager = self.get();
    if (!manager) return;
    manager->LoadAppOpenAd();
    manager->OnAdClosedEvent.Invoke();
  });
  // A failed display also raises OnAdClosedEvent, so the cover closes and listeners hear an end
  // although nothing was shown. The interstitial interval is left alone in this case.
  ad->OnAdFullScreenContentFailed.Add([self](platform::AdNetworkError error) {
    engine::Log::Warning("!===> AOA: App open ad failed to open full screen content with error : " + error.ToString());
    ToggleIsShowingAds(false);
    AppOpenAdManager* manager = self.get();
    if (!manager) return;
    manager->LoadAppOpenAd();
    manager->OnAdClosedEvent.Invoke();
  });
}

bool AppOpenAdManager::ShowAppOpenAd() {
  if (!VQ_Data::GetBoolData("show_open_ads")) return false;
  if (!VQ_Data::GetBoolData("show_open_ads_first_open") && KitSDK::AppOpenCount().Get() <= 1) return false;
  if (!IsAdAvailable() || !IsAdTimeValid() || !CanShowAd()) return false;
  VQ_Utils::Log(" AOA: Showing app open ad.", engine::LogLevel::Info);
  // True means that the show was requested. A display that then fails is reported through the
  // failed event, not through this result.
  appOpenAd->Show();
  return true;
}

void AppOpenAdManager::LogAdImpression(const platform::AppOpenAd& ad, const platform::AdValue& adValue) {
  // A paid value of 2500 micros becomes 0.0025 in the advert's currency.
  const double value = static_cast<double>(adValue.Value) / 1000000.0;
  const platform::AdapterResponseInfo source = ad.GetResponseInfo().GetLoadedAdapterResponseInfo();
  std::vector<platform::EventParameter> parameters{{"ad_platform", std::string(AD_PLATFORM)},
                                                   {"ad_source", source.AdSourceName},
                                                   {"ad_unit_name", source.AdSourceId},
                                                   {"ad_format", std::string(AD_FORMAT)},
                                                   {"value", value},
                                                   {"currency", adValue.CurrencyCode}};
  // Only the analytics event depends on readiness; the attribution report below goes out at once
  // on either path.
  if (AnalyticsManager::IsReady()) {
    SendImpression(parameters);
  } else {
    StartCoroutine(SendAnalyticsImpression(parameters, 2));
  }
  const std::map<std::string, std::string> values{{"ad_platform", AD_PLATFORM},
                                                  {"ad_source", source.AdSourceName},
                                                  {"ad_unit_name", source.AdSourceId},
                                                  {"ad_format", AD_FORMAT},
                                                  {"value", DoubleText(value)},
                                                  {"currency", adValue.CurrencyCode}};
  platform::AdRevenue report;
  report.network = source.AdSourceName;
  report.sourceCode = REVENUE_SOURCE_CODE;
  report.revenue = value;
  report.currency = adValue.CurrencyCode;
  report.values = values;
  platform::AttributionClient::Instance().AdRevenue().LogAdRevenue(report);
  VQ_Utils::Log(" AOA: Log adRevenue - adSourceName " + source.AdSourceName + " - value " + DoubleText(value) +
                    " - currencyCode " + adValue.CurrencyCode,
                engine::LogLevel::Info);
}

engine::Routine AppOpenAdManager::SendAnalyticsImpression(std::vector<platform::EventParameter> parameters,
                                                          float delay) {
  VQ_Utils::Log(" AOA: analytics is not ready; the impression waits " + DoubleText(delay) + " s",
                engine::LogLevel::Info);
  co_await engine::WaitForSeconds(delay);
  if (AnalyticsManager::IsReady()) {
    SendImpression(parameters);
  } else {
    // Each retry is a new coroutine with its own copy of the parameters, and this one ends. If
    // analytics is still not ready after the waits of 2, 4 and 8 seconds, 14 seconds have passed
    // and the next wait is 16.
    StartCoroutine(SendAnalyticsImpression(std::move(parameters), delay * 2));
  }
}

void AppOpenAdManager::OnAppStateChanged(platform::AppState state) {
  if (!hasInit) return;
  VQ_Utils::Log(std::string(" AOA: App State changed to : ") + platform::ToString(state), engine::LogLevel::Info);
  isForeground = state == platform::AppState::Foreground;
  // Going to the background only updates the flag; the advert decision belongs to the return.
  if (isForeground) StartCoroutine(DelayCheckResume());
}

engine::Routine AppOpenAdManager::DelayCheckResume() {
  // Real time lets the wait finish even when the time scale is 0. The conditions below are read
  // after it, so a change during that half second still counts.
  co_await engine::WaitForSecondsRealtime(RESUME_DELAY);
  if (MediationManager::IsShowingAds() || MediationManager::IsSkipResumeAds() || !KitSDK::ConditionOpenAdResume()) {
    // no advert
  } else if (!VQ_Data::GetBoolData("resume_ads")) {
    // no advert
  } else if (VQ_Data::GetBoolData("show_open_ads_resume")) {
    char line[96];
    std::snprintf(line, sizeof line, "show resume: valid=%s, available=%s, canshow=%s",
                  IsAdTimeValid() ? "True" : "False", IsAdAvailable() ? "True" : "False",
                  CanShowAd() ? "True" : "False");
    engine::Log::Info(line);
    if (IsAdAvailable() && IsAdTimeValid() && hasInit && HeldShowable()) {
      ResetInterstitialInterval();
      appOpenAd->Show();
    } else {
      Load();
    }
  } else {
    MediationManager* mediation = Mediation();
    Interstitials* interstitials = mediation ? mediation->InterAd() : nullptr;
    if (interstitials && interstitials->IsInterstitialReady()) AdLoading::Open();
    // Passing true lets the interstitial ignore its interval, which would otherwise refuse a
    // return soon after the last advert.
    if (interstitials && interstitials->IsInterstitialReady()) interstitials->ShowInterstitial(true, {});
  }
  // The refusing branches above are left empty instead of returning early, so this line is reached
  // on those paths too. Otherwise a skip mark would go on blocking later returns.
  if (MediationManager::CanResetResume()) MediationManager::SetIsSkipResumeAds(false);
}

}  // namespace VelquorSDK::Scripts
