#pragma once
// Reading and writing the values property tweens change, four floats at a
// time (x, y, z or r, g, b, a). Internal to the glide library.
#include "engine/tween/MotionPlan.h"

namespace engine::glide::detail {

void ReadProperty(const Property& p, float out[4]);
// Writes the components of `value` that the property's mask names; the
// others keep what the target holds now.
void WriteProperty(const Property& p, const float value[4]);

}  // namespace engine::glide::detail
