#pragma once
// The marker of an interface element over which no board drag may start:
// the level manager refuses a drag whose hits under the pointer include an
// element that carries it (the element itself, not its children). The HUD's
// input-blocking overlay carries one. The board finds it through its base,
// KIT::KitDragBlocker (framework/ui/KitPointerBlockers.h).
#include "framework/ui/KitPointerBlockers.h"

class BlockUI : public KIT::KitDragBlocker {};
