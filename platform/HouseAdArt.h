#pragma once
// The house adverts our mediation stand-in serves: the game's own art and
// texts, one creative per format (the pictures under Sprites/Ads).
#include "platform/MediationTypes.h"

namespace platform {

struct HouseCreative {
  const char* sprite;
  const char* headline;
  const char* tagline;
  const char* callToAction;
  float aspect;  // width over height of the picture
};

const HouseCreative& CreativeFor(AdFormat format);

namespace house_art {
inline constexpr const char* kClose = "Sprites/Ads/ad_close";
inline constexpr const char* kRing = "Sprites/Ads/ad_ring";
inline constexpr const char* kDisc = "Sprites/Ads/ad_disc";
inline constexpr const char* kBadge = "Sprites/Ads/ad_badge";
// The mark every advert carries.
inline constexpr const char* kAdvertMark = "Advert";
}  // namespace house_art

}  // namespace platform
