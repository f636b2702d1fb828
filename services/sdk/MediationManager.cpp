/*
 * Keeps the run-wide advert flags, gathers the advert formats on one object, starts the mediation
 * service and hands each request to the format concerned. Awake has to fill the format references
 * before Start, Init or a forwarded call uses them. Init hooks the ready event and then starts the
 * service; that event leads to InitAdsFormat, where the formats begin to work. Paid impressions
 * travel a separate path: the callbacks hooked in Start feed OnAdRevenuePaidEvent, which splits
 * each one between analytics, with a waiting list, and attribution, without one.
 */
#include "services/sdk/MediationManager.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/battle/AdsPauseSignal.h"
#include "platform/AttributionClient.h"
#include "platform/MediationClient.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/Banner.h"
#include "services/sdk/EventHook.h"
#include "services/sdk/Interstitials.h"
#include "services/sdk/Mrec.h"
#include "services/sdk/Rewarded.h"
#include "services/sdk/VQ_Data.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

// These flags belong to the running engine instance and not to a component, so the static
// accessors work even when no manager object exists.
struct MediationFlags {
  bool isShowingAds = false;
  bool isInitialize = false;
  bool canResetResume = true;
  bool isSkipResumeAds = false;
  bool userConsent = true;
};

MediationFlags& Flags() { return engine::Runtime::Current().Global<MediationFlags>(); }

platform::MediationClient& Client() { return platform::MediationClient::Instance(); }

bool OnIPhone() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

// The comma depends on the text so far being non-empty: "a" and "b" give "a,b", and an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

// A component already placed on the object is reused, which keeps its settings and avoids a second
// copy of the same format.
template <class T>
engine::Ref<T> FoundOrAdded(engine::GameObject& object) {
  T* format = object.GetComponent<T>();
  return engine::Ref<T>(format ? format : object.AddComponent<T>());
}

}  // namespace

// ---- static flags ----

engine::Event<bool>& MediationManager::OnAdsStateChange() { return Game::Battle::AdsPauseSignal::OnAdsStateChange(); }
bool MediationManager::IsShowingAds() { return Flags().isShowingAds; }
bool MediationManager::IsInitialize() { return Flags().isInitialize; }
bool MediationManager::CanResetResume() { return Flags().canResetResume; }
void MediationManager::SetCanResetResume(bool value) { Flags().canResetResume = value; }
bool MediationManager::IsSkipResumeAds() { return Flags().isSkipResumeAds; }
void MediationManager::SetIsSkipResumeAds(bool value) { Flags().isSkipResumeAds = value; }
bool MediationManager::UserConsent() { return Flags().userConsent; }
void MediationManager::SetUserConsent(bool hasUserConsent) { Flags().userConsent = hasUserConsent; }

// ---- the platform's ids ----

const std::string& MediationManager::BANNER_ID() const { return OnIPhone() ? BANNER_IOS_ID : BANNER_ANDROID_ID; }
const std::string& MediationManager::MREC_ID() const { return OnIPhone() ? MREC_IOS_ID : MREC_ANDROID_ID; }
const std::vector<std::string>& MediationManager::INTERSTITIAL_LIST_ID() const {
  return OnIPhone() ? INTERSTITIAL_LIST_IOS_ID : INTERSTITIAL_LIST_ANDROID_ID;
}
const std::vector<std::string>& MediationManager::REWARDED_LIST_ID() const {
  return OnIPhone() ? REWARDED_LIST_IOS_ID : REWARDED_LIST_ANDROID_ID;
}

// ---- life ----

void MediationManager::Awake() {
  // The formats must sit on this very object: Rewarded and Mrec find their unit ids by asking
  // their own object for its MediationManager.
  engine::GameObject& object = gameObject();
  _interAd = FoundOrAdded<Interstitials>(object);
  _rewardAd = FoundOrAdded<Rewarded>(object);
  _bannerAd = FoundOrAdded<Banner>(object);
  _mrecAd = FoundOrAdded<Mrec>(object);
  engine::GameObject::DontDestroyOnLoad(&object);
}

void MediationManager::Start() {
  // From here on, a return from the background shows no advert until something clears the flag.
  SetIsSkipResumeAds(true);
  unhook_.push_back(Hook(AnalyticsManager::onAnalyticsInitSuccess(), [this] { OnAnalyticsInitSuccess(); }));
  // One handler serves all the formats, because the impression itself carries its format and unit
  // name.
  for (platform::AdCallbacks* callbacks : {&Client().InterstitialCallbacks, &Client().RewardedCallbacks,
                                           &Client().BannerCallbacks, &Client().MRecCallbacks}) {
    unhook_.push_back(Hook(callbacks->OnAdRevenuePaidEvent, [this](std::string adUnitId, platform::AdInfo adInfo) {
      OnAdRevenuePaidEvent(adUnitId, adInfo);
    }));
  }
}

void MediationManager::OnDestroy() {
  // The hooked handlers capture this component, so they have to be gone before it is.
  Unhook(unhook_);
  VQ_Singleton<MediationManager>::OnDestroy();
}

void MediationManager::Init() {
  // A second call would hook the ready event again and run InitAdsFormat twice. The flag is shared
  // by the whole run, so the guard also holds across manager objects.
  if (IsInitialize()) return;
  Flags().isInitialize = true;
  SetIsSkipResumeAds(true);
  VQ_Utils::Log("InitializeMediation");

  // A copy, because the rewarded ids are appended to it and the scene's own list must stay as it
  // is.
  std::vector<std::string> fullscreen = INTERSTITIAL_LIST_ID();
  fullscreen.insert(fullscreen.end(), REWARDED_LIST_ID().begin(), REWARDED_LIST_ID().end());
  // With interstitial tiers "a" and "b" and a rewarded tier "c", the parameter becomes "a,b,c".
  Client().SetExtraParameter("disable_b2b_ad_unit_ids", Joined(fullscreen));

  // Hooked before InitializeSdk below, so the ready event cannot arrive without a listener.
  unhook_.push_back(Hook(Client().OnSdkInitializedEvent, [this] {
    InitAdsFormat();
    if (_isDebug) Client().ShowMediationDebugger();
  }));
  // The consent outcome is read at this moment; a later SetUserConsent changes only the flag and
  // is not passed on by this class.
  Client().SetHasUserConsent(UserConsent());
  Client().SetDoNotSell(false);
  Client().SetUserId("USER_ID");

  std::vector<std::string> units{BANNER_ID(), MREC_ID()};
  units.insert(units.end(), fullscreen.begin(), fullscreen.end());
  Client().InitializeSdk(units);
}

void MediationManager::InitAdsFormat() {
  // Rewarded and Mrec check their own ids and simply return when they have none, so a format
  // without ids does not hold up the ones after it.
  if (Rewarded* rewarded = RewardAd()) rewarded->InitializeRewardedAds();
  if (!VQ_Data::MediationEnableAd()) return;
  if (Interstitials* interstitials = InterAd()) interstitials->InitializeInterstitialAds();
  if (Banner* banner = BannerAd()) banner->InitializeBannerAds(IsAdaptiveBanner(), BannerPosition());
  if (Mrec* mrec = MrecAd()) mrec->InitializeMRecAds(MrectPosition());
}

void MediationManager::ToggleIsShowingAds(bool isShowing) {
  // Only a change goes further, so calls with true, true, false raise two events. The calls are
  // not counted: a single false ends the pause however many times true was given.
  if (IsShowingAds() == isShowing) return;
  // Stored before the event is raised, so a listener that reads IsShowingAds already sees the new
  // state.
  Flags().isShowingAds = isShowing;
  OnAdsStateChange().Invoke(isShowing);
  if (Interstitials* interstitials = InterAd()) isShowing ? interstitials->Pause() : interstitials->Resume();
}

// ---- forwarded requests ----

void MediationManager::ShowInterstitials(bool isResume, std::function<void(bool)> callBack) {
  if (Interstitials* interstitials = InterAd()) {
    interstitials->ShowInterstitial(isResume, std::move(callBack));
  } else if (callBack) {
    // Without the format the request is still answered, at once and with false, so the caller is
    // not left waiting.
    callBack(false);
  }
}

void MediationManager::ShowRewarded(std::function<void(bool)> callBack) {
  if (Rewarded* rewarded = RewardAd()) {
    rewarded->ShowRewarded(std::move(callBack));
  } else if (callBack) {
    callBack(false);
  }
}

void MediationManager::ForceResetInterTime() {
  if (Interstitials* interstitials = InterAd()) interstitials->ForceResetInterTime();
}

void MediationManager::ShowBanner(bool isEnable) {
  if (Banner* banner = BannerAd()) banner->ShowBanner(isEnable);
}

void MediationManager::ShowMrec(bool isEnable) {
  if (Mrec* mrec = MrecAd()) mrec->ShowMrec(isEnable);
}

bool MediationManager::IsShowBanner() const { return BannerAd() && BannerAd()->IsShow(); }

bool MediationManager::IsShowMrec() const { return MrecAd() && MrecAd()->IsShow(); }

void MediationManager::UpdateMrecPosition(bool isDefault) {
  if (Mrec* mrec = MrecAd()) mrec->UpdateMrecPosition(isDefault);
}

void MediationManager::UpdateMrecPosition(CustomMRECPosition customMrecPosition) {
  if (Mrec* mrec = MrecAd()) mrec->UpdateMrecPosition(customMrecPosition);
}

bool MediationManager::IsRewardedAvailable() const { return RewardAd() && RewardAd()->IsRewardedAdReady(); }

bool MediationManager::CanShowInterstitial() const { return InterAd() && InterAd()->IsInterstitialReady(); }

bool MediationManager::CanShowInterstitialCondition() const {
  return InterAd() && InterAd()->CanShowInterstitialCondition();
}

// ---- revenue ----

void MediationManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo) {
  LogAdImpression({{"ad_platform", std::string(AD_PLATFORM)},
                   {"ad_source", adInfo.networkName},
                   {"ad_unit_name", adInfo.adUnitIdentifier},
                   {"ad_format", adInfo.adFormat},
                   {"value", adInfo.revenue},
                   {"currency", std::string("USD")}});
  // Sent straight away even while analytics is not ready; only the analytics event can wait in the
  // list.
  LogAdRevenue(adInfo.networkName, REVENUE_SOURCE_CODE, adInfo.revenue, "USD", {});
}

void MediationManager::LogAdImpression(std::vector<platform::EventParameter> parameters) {
  // OnAnalyticsInitSuccess sends queued records back through this method, so readiness is tested
  // again for each of them.
  if (AnalyticsManager::IsReady()) {
    platform::AnalyticsClient::Instance().LogEvent("ad_impression", parameters);
  } else {
    _listTempImpressionData.push_back(std::move(parameters));
  }
}

void MediationManager::LogAdRevenue(const std::string& adsNetwork, int networkType, double revenue,
                                    const std::string& currency, const std::map<std::string, std::string>& values) {
  platform::AdRevenue report;
  report.network = adsNetwork;
  report.sourceCode = networkType;
  report.revenue = revenue;
  report.currency = currency;
  report.values = values;
  platform::AttributionClient::Instance().AdRevenue().LogAdRevenue(report);
  // This text is for the log line only; the report above carries the map itself. Keys "a" and "b"
  // with values "1" and "2" read "a: 1, b: 2", in key order, and an empty map leaves the braces
  // empty.
  std::string map;
  for (const auto& [key, value] : values) map += (map.empty() ? "" : ", ") + key + ": " + value;
  VQ_Utils::Log("LogAdRevenue network: " + adsNetwork + ", type: " + std::to_string(networkType) +
                ", revenue: " + std::to_string(revenue) + ", currency: " + currency + ", values: {" + map + "}");
}

void MediationManager::OnAnalyticsInitSuccess() {
  // The list is taken out and left empty before the loop. If analytics were still not ready,
  // LogAdImpression would append to the member while it was being walked; this way such records
  // land in the fresh list, in their old order.
  for (auto& parameters : std::exchange(_listTempImpressionData, {})) LogAdImpression(std::move(parameters));
}

}  // namespace VelquorSDK
