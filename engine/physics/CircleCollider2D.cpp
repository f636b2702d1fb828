/*
 * Scales by the larger axis: radius 0.5 at scales 2 and 3 becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
  const Vector2 s = WorldScale();
  return Shape2D::Circle(WorldCenter(), radius * std::max(s.x, s.y));
}

}  // namespace engine
