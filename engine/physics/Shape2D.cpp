/*
 * Builds circles and boxes and tests them for containment and overlap. Circle tests compare
 * squared distances, which avoids square roots and counts exact touching as a hit; box pairs
 * compare bounds.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>

namespace engine {

namespace {

float LengthSquared(Vector2 v) { return v.x * v.x + v.y * v.y; }

// The point of the box nearest to `p`.
Vector2 ClosestOnBox(const Shape2D& box, Vector2 p) {
  // A point inside the box comes back unchanged, so a circle centred there is at distance 0 and
  // overlaps. The clamp needs low <= high, which holds while halfSize is not negative.
  return {std::clamp(p.x, box.center.x - box.halfSize.x, box.center.x + box.halfSize.x),
          std::clamp(p.y, box.center.y - box.halfSize.y, box.center.y + box.halfSize.y)};
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
  return LengthSquared(circle.center - ClosestOnBox(box, circle.center)) <= circle.radius * circle.radius;
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  // Squaring would turn a negative radius into a positive reach, so it is cut to 0 first.
  s.radius = std::max(radius, 0.0f);
  return s;
}

Shape2D Shape2D::Box(Vector2 center, Vector2 size) {
  Shape2D s;
  s.kind = Kind::Box;
  s.center = center;
  s.halfSize = {std::max(size.x, 0.0f) * 0.5f, std::max(size.y, 0.0f) * 0.5f};
  return s;
}

Bounds2D Shape2D::bounds() const {
  const Vector2 half = kind == Kind::Circle ? Vector2{radius, radius} : halfSize;
  return {center - half, center + half};
}

bool Shape2D::Contains(Vector2 point) const {
  if (kind == Kind::Circle) return LengthSquared(point - center) <= radius * radius;
  return bounds().Overlaps({point, point});
}

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) {
    const float r = a.radius + b.radius;
    // Radii 1 and 2 with centres 3 apart give 9 <= 9, an overlap.
    return LengthSquared(a.center - b.center) <= r * r;
  }
  if (a.kind == Kind::Box && b.kind == Kind::Box) return a.bounds().Overlaps(b.bounds());
  // CircleBox takes the circle first, so a box-circle pair is swapped.
  return a.kind == Kind::Circle ? CircleBox(a, b) : CircleBox(b, a);
}

}  // namespace engine
