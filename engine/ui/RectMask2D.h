#pragma once
// Clips the interface elements on its object and below it to its rectangle:
// what lies outside is neither drawn nor hit by the pointer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

class RectMask2D : public Component {
 public:
  // Whether the screen point lies inside the mask.
  bool IsRaycastLocationValid(Vector2 screen, const Camera* camera) const;
  // The mask's rectangle on the screen, in raster pixels.
  Rect RasterRect(const Camera* camera, int screenHeight) const;

 protected:
  void Awake() override;
};

}  // namespace engine
