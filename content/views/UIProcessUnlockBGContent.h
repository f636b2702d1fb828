#pragma once
// The HUD's band bar, built under `parent` (an interface object of the
// HUD's canvas) at `pos` from its centre, 1000 x 140: the thumbnail of the
// band's background, a rail of ten level dots and the thumbnail of the next
// band's background. The HUD keeps it as processUnlockBG and calls Init(level)
// at every level start.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "screens/views/UIProcessUnlockBG.h"

namespace Content {

UIProcessUnlockBG* BuildUIProcessUnlockBG(engine::GameObject& parent, engine::Vector2 pos);

}  // namespace Content
