#pragma once
// The tutorial's hand, built inactive under `parent` (a camera canvas of its
// own over the HUD, under the counters and the popups), back to front:
//
//   TutorialPopup   the component, over the whole canvas
//   ├ Mask          mask_tut2: the screen darkened around a hole the size of
//   │               a buy button; the dark takes the taps and stops board
//   │               drags, so only the button in the hole can be pressed
//   ├ ArrowPivot    pivot_arrow: the gold drag arrow grows up from it (a
//   │               Filled image, Vertical from the bottom); at the scale of
//   │               a drag of distance d its length is d
//   └ Hand          pivot: the hand's picture hangs from it by its fingertip
//
// The hole sits where the buy steps' hand points from the button's centre.
#include "engine/core/GameObject.h"
#include "screens/popups/TutorialPopup.h"

namespace Content {

Game::Scripts::TutorialPopup* BuildTutorialPopup(engine::GameObject& parent);

}  // namespace Content
