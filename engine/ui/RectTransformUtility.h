#pragma once
// Between screen points and interface rectangles. `camera` is the camera
// that shows the rectangle's canvas; none for an overlay canvas, whose world
// space is the screen's pixels.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
  static Vector3 ScreenToWorldPoint(const Camera* camera, Vector2 screen);
  // The point of the rectangle's local plane under the screen point; false
  // when the rectangle stands edge-on or is shrunk to a line or a point.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, const Camera* camera,
                                                 Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Camera* camera);
  // The screen rectangle (pixels, origin bottom-left) that holds the corners.
  static Rect ScreenBounds(const RectTransform& rect, const Camera* camera);
};

}  // namespace engine
