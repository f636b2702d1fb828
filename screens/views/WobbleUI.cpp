/*
 * Adds up frame time and turns it into a sine swing about the local z axis, starting from upright
 * each time it is enabled.
 */
#include "screens/views/WobbleUI.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void WobbleUI::OnEnable() { elapsed_ = 0; }

void WobbleUI::Update() {
  elapsed_ += engine::Time::deltaTime();
  // With a period of 0.6 the full angle is reached after 0.15 s. A period of 0 or less holds the
  // object upright and avoids the division.
  const float swing = period > 0 ? std::sin(elapsed_ / period * 2 * std::numbers::pi_v<float>) : 0;
  transform().SetLocalEulerAngles({0, 0, degrees * swing});
}

void WobbleUI::OnDisable() { transform().SetLocalEulerAngles({0, 0, 0}); }
