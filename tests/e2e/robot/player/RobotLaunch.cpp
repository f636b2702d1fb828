/*
 * Sets the random source, screen, clock and advert answers before app::StartGame, so that the
 * start-up already runs on them.
 */
#include "RobotLaunch.h"

#include <chrono>
#include <cmath>

#include "MainSceneSetup.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/core/KitTime.h"

namespace robot {

AdvertMix LaunchTheGame(uint32_t seed) {
  engine::Random::InitState(seed);
  engine::Screen::SetResolution(1080, 1920);
  using namespace std::chrono;
  // Seed 12 gives 95028 % 86400 = 8628 seconds, a start at 02:23:48.
  const KIT::DateTime start =
      local_days{year{2024} / June / 3} + seconds{static_cast<int64_t>(seed) * 7919 % 86400};
  KIT::KitTime::SetClock([start] {
    return start + microseconds{std::llround(engine::Time::realtimeSinceStartup() * 1e6)};
  });
  const AdvertMix mix = AdvertMix::Script(seed);
  app::StartGame();
  return mix;
}

}  // namespace robot
