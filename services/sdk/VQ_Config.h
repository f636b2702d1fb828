#pragma once
// The SDK layer's version and the key and event names it uses itself.
namespace VelquorSDK {

class VQ_Config {
 public:
  static constexpr const char* VERSION_NAME = "1.1.10";
  static constexpr int VERSION_CODE = 10;
  static constexpr const char* DEPENDENCY_VERSION = "1.2.175";

  // Remote-configuration keys.
  static constexpr const char* ADS_INTERVAL = "ads_interval";
  static constexpr const char* RESUME_ADS = "resume_ads";
  static constexpr const char* RATING_POPUP = "rating_popup";
  static constexpr const char* RATING_LOCATION = "rating_location";  // read by nothing
  static constexpr const char* MEDIATION_ENABLE_AD = "mediation_enable_ad";

  // Attribution events of the full-screen adverts.
  static constexpr const char* AF_INTERS_API_CALLED = "af_inters_api_called";
  static constexpr const char* AF_INTERS_AD_ELIGIBLE = "af_inters_ad_eligible";
  static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
  static constexpr const char* AF_REWARDED_API_CALLED = "af_rewarded_api_called";
  static constexpr const char* AF_REWARDED_AD_ELIGIBLE = "af_rewarded_ad_eligible";
  static constexpr const char* AF_REWARDED_AD_DISPLAYED = "af_rewarded_ad_displayed";

  // Lifetime count of displayed interstitials (preference).
  static constexpr const char* AF_INTERS_DISPLAYED_TIMES = "af_inters_displayed_times";

  // Where the attribution client sends.
  static constexpr const char* ATTRIBUTION_HOST = "attribution.velquor.example";
};

}  // namespace VelquorSDK
