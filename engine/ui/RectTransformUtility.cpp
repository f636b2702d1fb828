#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vector2 screen) {
  if (!camera) return {screen.x, screen.y, 0};
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
  // A rectangle shrunk to a line or a point has no inverse in its plane:
  // no point lies on it.
  const Affine toWorld = rect.transform().localToWorldMatrix();
  const Vector3 ax = toWorld.MultiplyVector({1, 0, 0}), ay = toWorld.MultiplyVector({0, 1, 0});
  const Vector3 normal{ax.y * ay.z - ax.z * ay.y, ax.z * ay.x - ax.x * ay.z, ax.x * ay.y - ax.y * ay.x};
  if (normal.x == 0 && normal.y == 0 && normal.z == 0) {
    local = {0, 0};
    return false;
  }
  const Affine toLocal = rect.transform().worldToLocalMatrix();
  // The screen point is a line along z; find where it meets the local plane.
  const Vector3 world = ScreenToWorldPoint(camera, screen);
  const Vector3 p = toLocal.MultiplyPoint(world);
  const Vector3 dir = toLocal.MultiplyVector({0, 0, 1});
  if (dir.z == 0) {
    local = {p.x, p.y};
    // A flat rectangle (a z scale of 0) still lies in its plane, which the
    // flat inverse has already mapped the point into. Otherwise the
    // rectangle stands edge-on to the screen and no point lies on it.
    const Vector3 depth = rect.transform().localToWorldMatrix().MultiplyVector({0, 0, 1});
    return depth.x == 0 && depth.y == 0 && depth.z == 0;
  }
  const float t = -p.z / dir.z;
  local = {p.x + dir.x * t, p.y + dir.y * t};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
  return rect.rect().Contains(local);
}

Rect RectTransformUtility::ScreenBounds(const RectTransform& rect, const Camera* camera) {
  Vector3 corners[4];
  rect.GetWorldCorners(corners);
  Vector2 lo = WorldToScreenPoint(camera, corners[0]), hi = lo;
  for (const Vector3& c : corners) {
    const Vector2 s = WorldToScreenPoint(camera, c);
    lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
    hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
