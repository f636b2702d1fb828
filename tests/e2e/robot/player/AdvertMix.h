#pragma once
// How the advert stand-ins answer in a robot's run: from one seed, the fill
// of every advert unit, the chance that a ready advert fails to display,
// the fill of the app-open adverts and the seeds of the stand-ins' own
// draws. Set on this run's service settings before the services start.
#include <cstdint>
#include <string>

namespace robot {

struct AdvertMix {
  float displayFailRate = 0;
  float appOpenFill = 1;
  // The lowest and the highest fill given to a unit.
  float lowestFill = 1, highestFill = 1;

  // Scripts the stand-ins of ServiceSettings::Current() for `seed`.
  static AdvertMix Script(uint32_t seed);
  std::string ToString() const;
};

}  // namespace robot
