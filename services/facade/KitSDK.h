#pragma once
// The one door through which the screens ask for adverts and send events:
// rewarded and full-screen adverts behind their level gates and remote
// switches, the banner and the medium rectangle with their show conditions,
// the app-open count, and the forwarders of analytics and attribution events.
// The advert formats themselves live in the mediation layer.
//
// Rewarded requests: one within 0.5 s of game time of the previous one is
// dropped without an answer (two taps in one frame reach the advert layer
// once). Before the mediation layer has started, a request shows the tooltip
// "No ads available" for 3 s and is answered false at once.
//
// The state lives in the run: IsEnterGameUseForAdsResume goes from false to
// true once, when the loading screen has gone.
#include <functional>
#include <map>
#include <string>

#include "framework/core/KitInt.h"
#include "services/sdk/CustomMRECPosition.h"

namespace KIT::Template::Scripts {

class KitSDK {
 public:
  using Answer = std::function<void(bool)>;

  static constexpr float REWARD_GUARD_SECONDS = 0.5f;

  // The loading screen is gone and the player is in the game.
  static bool IsEnterGameUseForAdsResume();
  static void SetIsEnterGameUseForAdsResume(bool value);
  // Until this game time a further rewarded request is dropped.
  static float lastTimeOpenAdsReward();

  // `callback` gets true when the reward was earned.
  static void OpenAdReward(Answer callback);
  // Below "level_show_inter" nothing happens; otherwise an interstitial is
  // asked for (not a resume one, so the interval applies). `onFinish` runs
  // once, with the advert layer's answer, when a request was made.
  static void OpenAdInterstitial(Answer onFinish = {});
  static void OpenAdInterstitial(int level, Answer onFinish = {});

  // Shows the banner when its conditions hold and the player is in the
  // game; never hides it.
  static void ShowBanner();
  static bool IsSatisfyShowBannerCondition();
  static void HideBanner();
  static bool IsBannerDisplayed();

  static void ShowMREC();
  static bool IsSatisfyShowMRECCondition();
  static void ShowMREC(VelquorSDK::CustomMRECPosition customMrecPosition);
  static void HideMREC();
  static bool IsMRECDisplayed();

  // The player is in the game and past level 1: a resume advert may show.
  static bool ConditionOpenAdResume();

  // Launches of the app ("app_open_count"); a write is stored at once.
  static KitInt& AppOpenCount();

  static void AddTrackingEventAnalytics(const std::string& name);
  static void AddTrackingEventAttribution(const std::string& name);
  static void AddTrackingEventAttribution(const std::string& name, const std::map<std::string, std::string>& values);
};

}  // namespace KIT::Template::Scripts
