#pragma once
// The layer over the advert mediation service. Its object (kept across the
// scene load) carries the four formats: Interstitials and Rewarded (tiered
// full-screen adverts), Banner and Mrec; any that the scene did not put
// there is added at creation. The scene gives the unit ids of both mobile
// platforms; the iPhone's are used on the iPhone, Android's everywhere else.
//
// Start: Init (once per run, when the consent gate opens) passes the consent
// outcome, do-not-sell false and the user id "USER_ID" to the service and
// starts it with every unit id (banner, medium rectangle, the interstitial
// tiers, the rewarded tiers); once it reports ready, InitAdsFormat starts the
// rewarded format always and, when "mediation_enable_ad" is on, the
// interstitial, the banner and the medium rectangle, in that order.
//
// The advert pause: ToggleIsShowingAds is the only writer of IsShowingAds;
// a change raises OnAdsStateChange (the battle's AdsPauseSignal, so the level
// manager pauses on it) and then pauses or resumes the interstitial interval
// timer. Every full-screen advert goes through it: true before it shows,
// false once it has closed or failed to show.
//
// Revenue: every paid impression of the four formats becomes the analytics
// event "ad_impression" (ad_platform, ad_source, ad_unit_name, ad_format,
// value, currency "USD"), queued with the parameters of payment time until
// analytics is ready, and a report to the attribution service's revenue
// connector (source code 3).
//
// The consent step reports its outcome through SetUserConsent before the
// gate calls Init; until it does, the outcome is consent given.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/core/VQ_Singleton.h"
#include "platform/AnalyticsClient.h"
#include "platform/MediationTypes.h"
#include "services/sdk/CustomMRECPosition.h"

namespace VelquorSDK {

class Interstitials;
class Rewarded;
class Banner;
class Mrec;

class MediationManager : public VQ_Singleton<MediationManager> {
 public:
  // The name of the mediation platform in "ad_impression".
  static constexpr const char* AD_PLATFORM = "VelquorMediation";
  // The revenue connector's code of this mediation platform.
  static constexpr int REVENUE_SOURCE_CODE = 3;

  // ---- static advert flags ----
  // True when a full-screen advert is about to show, false when it has
  // closed or failed to show: the battle's AdsPauseSignal.
  static engine::Event<bool>& OnAdsStateChange();
  // A full-screen advert is on screen.
  static bool IsShowingAds();
  // Init has run (set before the service reports ready).
  static bool IsInitialize();
  static bool CanResetResume();
  static void SetCanResetResume(bool value);
  // The next return from the background shows no advert.
  static bool IsSkipResumeAds();
  static void SetIsSkipResumeAds(bool value);
  // The outcome of the consent step, passed to the service by Init.
  static bool UserConsent();
  static void SetUserConsent(bool hasUserConsent);

  // ---- scene data ----
  std::string SDK_KEY;
  bool _isDebug = false;
  std::vector<std::string> INTERSTITIAL_LIST_ANDROID_ID;
  std::vector<std::string> INTERSTITIAL_LIST_IOS_ID;
  std::vector<std::string> REWARDED_LIST_ANDROID_ID;
  std::vector<std::string> REWARDED_LIST_IOS_ID;
  std::string BANNER_ANDROID_ID;
  std::string BANNER_IOS_ID;
  bool _isAdaptiveBanner = true;
  platform::AdViewPosition _bannerPosition = platform::AdViewPosition::BottomCenter;
  std::string MREC_ANDROID_ID;
  std::string MREC_IOS_ID;
  platform::AdViewPosition _mrectPosition = platform::AdViewPosition::Centered;

  // Impression records made while analytics was not ready, in order.
  std::vector<std::vector<platform::EventParameter>> _listTempImpressionData;

  // The current platform's ids.
  const std::string& BANNER_ID() const;
  const std::string& MREC_ID() const;
  const std::vector<std::string>& INTERSTITIAL_LIST_ID() const;
  const std::vector<std::string>& REWARDED_LIST_ID() const;
  bool IsAdaptiveBanner() const { return _isAdaptiveBanner; }
  platform::AdViewPosition BannerPosition() const { return _bannerPosition; }
  platform::AdViewPosition MrectPosition() const { return _mrectPosition; }

  // The formats on this object.
  Interstitials* InterAd() const { return _interAd.get(); }
  Rewarded* RewardAd() const { return _rewardAd.get(); }
  Banner* BannerAd() const { return _bannerAd.get(); }
  Mrec* MrecAd() const { return _mrecAd.get(); }

  // ---- operations ----
  void Init();
  void InitAdsFormat();
  void ToggleIsShowingAds(bool isShowing);

  // Each request is answered once through `callBack` (may be empty for an
  // interstitial): shown to the end, or the reward earned.
  void ShowInterstitials(bool isResume, std::function<void(bool)> callBack);
  void ShowRewarded(std::function<void(bool)> callBack);
  void ForceResetInterTime();
  void ShowBanner(bool isEnable);
  void ShowMrec(bool isEnable);
  bool IsShowBanner() const;
  bool IsShowMrec() const;
  void UpdateMrecPosition(bool isDefault);
  void UpdateMrecPosition(CustomMRECPosition customMrecPosition);
  bool IsRewardedAvailable() const;
  bool CanShowInterstitial() const;
  bool CanShowInterstitialCondition() const;

  // ---- revenue ----
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& adInfo);
  void LogAdImpression(std::vector<platform::EventParameter> parameters);
  void LogAdRevenue(const std::string& adsNetwork, int networkType, double revenue, const std::string& currency,
                    const std::map<std::string, std::string>& values);
  void OnAnalyticsInitSuccess();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<Interstitials> _interAd;
  engine::Ref<Rewarded> _rewardAd;
  engine::Ref<Banner> _bannerAd;
  engine::Ref<Mrec> _mrecAd;
  // Undo what this component hooked onto events that outlive it.
  std::vector<std::function<void()>> unhook_;
};

}  // namespace VelquorSDK
