#pragma once
// The advert calls of the HUD and its popups while the game has no advert
// services: the operations of the advert facade as it answers before the
// adverts are started. A rewarded request shows "No ads available" and is
// answered false at once; nothing else shows; events go to the analytics
// sink. The call sites name it KitSDK.
#include <functional>
#include <optional>
#include <string>

namespace Game::Scripts {

class NoAdverts {
 public:
  static void OpenAdReward(const std::function<void(bool)>& callback);
  static void OpenAdInterstitial(const std::function<void()>& onFinish);
  static void OpenAdInterstitial(int level, const std::function<void()>& onFinish);
  static bool IsSatisfyShowBannerCondition() { return false; }
  static bool IsEnterGameUseForAdsResume() { return false; }
  static bool IsBannerDisplayed() { return false; }
  static void ShowBanner() {}
  static void ShowMREC() {}
  static void HideMREC() {}
  static bool IsMRECDisplayed() { return false; }
  static void AddTrackingEventAnalytics(const std::string& name);
};

}  // namespace Game::Scripts
