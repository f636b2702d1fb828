#pragma once
// A collider's shape in world space at one moment (a circle or an
// axis-aligned box) and the overlap tests between shapes and points.
// Touching edges count as overlapping.
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned bounding box.
struct Bounds2D {
  Vector2 min, max;
  bool Overlaps(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

struct Shape2D {
  enum class Kind { Circle, Box };

  static Shape2D Circle(Vector2 center, float radius);
  static Shape2D Box(Vector2 center, Vector2 size);

  Kind kind = Kind::Circle;
  Vector2 center{};
  float radius = 0;      // circles
  Vector2 halfSize{};    // boxes

  Bounds2D bounds() const;
  bool Contains(Vector2 point) const;
  static bool Overlap(const Shape2D& a, const Shape2D& b);
};

}  // namespace engine
