#pragma once
// The pass that steps a tween.
#include <cstdint>

namespace KIT {

enum class PlayerLoop : std::int32_t {
  // Each frame, by the frame time scaled by the game time scale.
  Frame = 0,
  // Each physics step, by the physics step length.
  PhysicsStep = 1,
};

}  // namespace KIT
