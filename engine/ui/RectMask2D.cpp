/*
 * Answers hit tests and clip rectangles for a mask from its object's RectTransform.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }

bool RectMask2D::IsRaycastLocationValid(Vector2 screen, const Camera* camera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(*RectTransform::Of(gameObject()), screen, camera);
}

// Screen bounds count y from the bottom, raster rows from the top: y 100, height 50 on a 600 pixel
// screen gives 450.
Rect RectMask2D::RasterRect(const Camera* camera, int screenHeight) const {
  const Rect s = RectTransformUtility::ScreenBounds(*RectTransform::Of(gameObject()), camera);
  return Rect{s.x, static_cast<float>(screenHeight) - (s.y + s.height), s.width, s.height};
}

}  // namespace engine
