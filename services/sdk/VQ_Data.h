#pragma once
// Typed reads of the remote-configuration values. Each value lives in the
// preference store under its key; the row of the defaults table gives its
// fallback, so values fetched in an earlier run apply from the first frame.
// A key that the table lacks (or no table loaded) logs "Fetching Remote
// Config Data Key {key} not found!" and reads 0, false or "".
#include <cstdint>
#include <string>

namespace VelquorSDK {

class VQ_Data {
 public:
  static int32_t GetIntData(const std::string& key);
  // True exactly when the stored integer is 1.
  static bool GetBoolData(const std::string& key);
  static std::string GetStringData(const std::string& key);

  // Lifetime count of displayed interstitials; the write does not flush.
  static int32_t InterDisplayedTime();
  static void SetInterDisplayedTime(int32_t count);
  // Master switch of the interstitial, banner and medium-rectangle adverts:
  // the preference "mediation_enable_ad" (default 1) equals 1.
  static bool MediationEnableAd();
  static void SetMediationEnableAd(bool enabled);
};

}  // namespace VelquorSDK
