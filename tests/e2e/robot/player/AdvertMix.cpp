/*
 * Draws one run's advert behaviour from a seed, writes it into the current service settings, and
 * keeps the drawn rates for a one-line report.
 */
#include "AdvertMix.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/ServiceSettings.h"

namespace robot {

// The draws share one generator, so their order and the number of units decide each value: a draw
// added in the middle changes all later ones for the same seed.
AdvertMix AdvertMix::Script(uint32_t seed) {
  std::mt19937 draw(seed);
  auto between = [&draw](float low, float high) { return std::uniform_real_distribution<float>(low, high)(draw); };
  platform::ServiceSettings& s = platform::ServiceSettings::Current();
  AdvertMix mix;
  // Starting at the far ends lets the first fill set both: 0.45 gives min(1, 0.45) and max(0,
  // 0.45).
  mix.lowestFill = 1;
  mix.highestFill = 0;
  // Every unit the shipped settings name, and the fill of the others.
  for (platform::AdUnitFill& unit : s.mediation.units) {
    unit.fill = between(0.2f, 1.0f);
    mix.lowestFill = std::min(mix.lowestFill, unit.fill);
    mix.highestFill = std::max(mix.highestFill, unit.fill);
  }
  s.mediation.fill = between(0.2f, 1.0f);
  mix.lowestFill = std::min(mix.lowestFill, s.mediation.fill);
  mix.highestFill = std::max(mix.highestFill, s.mediation.fill);
  mix.displayFailRate = s.mediation.displayFailRate = between(0, 0.25f);
  mix.appOpenFill = s.adNetwork.appOpenFill = between(0.3f, 1.0f);
  s.mediation.seed = static_cast<int64_t>(draw());
  s.adNetwork.seed = static_cast<int64_t>(draw());
  return mix;
}

std::string AdvertMix::ToString() const {
  // Rates within 0 to 1 print as four characters each, well inside the buffer.
  char text[160];
  std::snprintf(text, sizeof text, "advert fills %.2f to %.2f, display failures %.2f, app-open fill %.2f", lowestFill,
                highestFill, displayFailRate, appOpenFill);
  return text;
}

}  // namespace robot
