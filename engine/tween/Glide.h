#pragma once
// glide, the engine's interface tweening library: motions (Motion.h),
// property tweens (Properties.h), eases (Ease.h) and the handles of played
// tweens (Handle.h).
#include "engine/tween/Ease.h"
#include "engine/tween/Handle.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Properties.h"
