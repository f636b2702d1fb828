#pragma once
// A launch of the game for a robot's run, as app::StartGame makes it on the
// player data already bound, with what the robot's seed decides: the game's
// random source, the advert stand-ins' answers (AdvertMix) and the device
// clock, which starts at a time of day drawn from the seed and runs with
// the frames stepped, so that the daily rewards and a midnight replay too.
// The screen is a 1080 x 1920 phone.
#include <cstdint>

#include "AdvertMix.h"

namespace robot {

AdvertMix LaunchTheGame(uint32_t seed);

}  // namespace robot
