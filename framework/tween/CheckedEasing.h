#pragma once
// Easing lookups for authored assets (timeline clips, animation sequences):
// an ease number outside 0..31 in an asset is logged as a warning that names
// the asset's kind, and the asset plays as Linear.
#include "framework/tween/EasingFunction.h"

namespace KIT {

EasingFunction::Function EasingOrLinear(Ease ease, const char* owner);
// The mirror curve of EasingFunction::GetEasingFunctionReverse, with the same
// fall-back.
EasingFunction::Function ReverseEasingOrLinear(Ease ease, const char* owner);

}  // namespace KIT
