/*
 * Maps an advert format to its fixed picture, texts and shape. The entries are compile-time
 * constants with static lifetime, so a caller may keep the returned reference.
 */
#include "platform/HouseAdArt.h"

namespace platform {

const HouseCreative& CreativeFor(AdFormat format) {
  // The float operand keeps the division from truncating: 1000.0f / 1600 gives 0.625, where 1000 /
  // 1600 would give 0.
  static constexpr HouseCreative kInterstitial{"Sprites/Ads/house_interstitial", "MERGE FIGHT",
                                               "Merge two fighters into a stronger one!", "PLAY FREE", 1000.0f / 1600};
  static constexpr HouseCreative kRewarded{"Sprites/Ads/house_rewarded", "MERGE FIGHT",
                                           "Open chests, win gems, summon legends!", "PLAY FREE", 1000.0f / 1600};
  static constexpr HouseCreative kBanner{"Sprites/Ads/house_banner", "MERGE FIGHT", "Merge & battle - play free!",
                                         "PLAY", 960.0f / 150};
  static constexpr HouseCreative kMRec{"Sprites/Ads/house_mrec", "MERGE FIGHT", "Build your army. Win the war.",
                                       "PLAY FREE", 900.0f / 750};
  // Reuses the interstitial picture, and therefore its aspect, with texts of its own.
  static constexpr HouseCreative kAppOpen{"Sprites/Ads/house_interstitial", "WELCOME BACK",
                                          "Your army is waiting for you!", "PLAY NOW", 1000.0f / 1600};
  switch (format) {
    case AdFormat::Interstitial: return kInterstitial;
    case AdFormat::Rewarded: return kRewarded;
    case AdFormat::Banner: return kBanner;
    case AdFormat::MRec: return kMRec;
    case AdFormat::AppOpen: return kAppOpen;
  }
  // Reached only by a value outside the cases above, which gets the interstitial creative.
  return kInterstitial;
}

}  // namespace platform
