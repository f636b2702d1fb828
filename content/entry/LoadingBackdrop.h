#pragma once
// What the loading screen and the advert cover share: the entry scene's
// overlay canvas (laid out for 1080 x 1920 and scaled to the screen), the
// loading picture with its running character, and their bold labels.
//
//   <name>         the sky's colour over the whole screen; it takes every touch
//     Background   sky, hills and a castle, on the bottom edge at its own height
//       Runner     the running character, on the near hill
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Text.h"

namespace Content {

struct LoadingBackdrop {
  engine::GameObject* sky = nullptr;
  engine::GameObject* picture = nullptr;
  engine::SkeletonGraphic* runner = nullptr;
};

// A screen-space overlay canvas at `sortingOrder` on `object`, with its
// scaler, the screen adaptation and a raycaster.
void MakeEntryCanvas(engine::GameObject& object, int sortingOrder);

// Anchors `object`'s rectangle to every edge of its parent.
void Stretch(engine::GameObject& object);

LoadingBackdrop BuildLoadingBackdrop(engine::GameObject& parent, const char* name);

// A bold, centred label on `object` that lets touches through.
engine::Text* BoldLabel(engine::GameObject& object, const std::string& text, int size, engine::Color color);

}  // namespace Content
