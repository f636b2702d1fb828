#pragma once
// Builds the draw list of the current frame from the scene: every active and
// enabled Drawable, in the order Drawable.h describes, at the Screen's size,
// cleared with the main camera's background colour (black without a camera).
// OnWillRender is raised first, so that whatever lays itself out before
// drawing (the canvases) is up to date.
#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

class DrawListBuilder {
 public:
  static DrawList Build();
  static Event<>& OnWillRender();
};

}  // namespace engine
