/*
 * Scales each side by its own axis: width 2 at x scale -3 becomes 6.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
  const Vector2 s = WorldScale();
  return Shape2D::Box(WorldCenter(), {size.x * s.x, size.y * s.y});
}

}  // namespace engine
