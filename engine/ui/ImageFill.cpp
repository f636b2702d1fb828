/*
 * Builds the visible polygon of a partly filled image. Bands are plain quads; a pie is a fan from
 * the centre along the square's outline, with the corners it sweeps past inserted in order.
 */
#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const std::vector<Vector2> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Where the ray from the centre at `degrees` leaves the unit square.
Vector2 Edge(float degrees) {
  const float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
  // Stretches the ray until its larger component reaches half a side: 45 degrees lands on (1, 1).
  const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

std::vector<Vector2> Radial(int origin, float amount, bool clockwise) {
  // Start directions of Bottom, Right, Top, Left, counter-clockwise from +x.
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = amount * 360;
  const float sign = clockwise ? -1.0f : 1.0f;
  std::vector<Vector2> poly{{0.5f, 0.5f}, Edge(start)};
  std::vector<float> corners;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // The angle from the start to the corner in the sweep's direction; adding 720 keeps fmod's
    // input positive. Clockwise from Bottom, corner 225 gives -315 + 720 = 405, so 45.
    const float along = std::fmod(sign * (corner - start) + 720.0f, 360.0f);
    if (along > 0 && along < sweep) corners.push_back(along);
  }
  std::sort(corners.begin(), corners.end());
  // Without the corners the fan would cut straight across them. A quarter clockwise from Bottom
  // runs centre, (0.5, 0), (0, 0), (0, 0.5).
  for (float along : corners) poly.push_back(Edge(start + sign * along));
  poly.push_back(Edge(start + sign * sweep));
  return poly;
}

}  // namespace

std::vector<Vector2> FillPolygon(Image::FillMethod method, int origin, float amount, bool clockwise) {
  if (amount <= 0) return {};
  if (amount >= 1) return kWhole;
  const float a = amount;
  switch (method) {
    case Image::FillMethod::Horizontal:
      if (origin == static_cast<int>(Image::OriginHorizontal::Right)) return {{1 - a, 0}, {1, 0}, {1, 1}, {1 - a, 1}};
      return {{0, 0}, {a, 0}, {a, 1}, {0, 1}};
    case Image::FillMethod::Vertical:
      if (origin == static_cast<int>(Image::OriginVertical::Top)) return {{0, 1 - a}, {1, 1 - a}, {1, 1}, {0, 1}};
      return {{0, 0}, {1, 0}, {1, a}, {0, a}};
    case Image::FillMethod::Radial360:
      return Radial(origin, a, clockwise);
  }
  return kWhole;
}

}  // namespace engine
