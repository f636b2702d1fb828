#pragma once
// The running character of the loading screen and of the advert cover: one
// of the listed skeletal characters, drawn at random, loaded as a skeleton
// component from its template and put on `graphic` running ("Run", looping,
// on track 1). A character that cannot be loaded is logged and the graphic
// keeps what it showed.
#include <vector>

#include "engine/skeleton/SkeletonGraphic.h"
#include "services/facade/PreloadData.h"

namespace Game::Scripts {

// True when a character was put on the graphic.
bool ShowRandomRunningCharacter(engine::SkeletonGraphic* graphic, const std::vector<PreloadData>& characters);

}  // namespace Game::Scripts
