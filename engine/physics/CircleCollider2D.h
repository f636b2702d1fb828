#pragma once
// A circle collider. Its world radius is `radius` times the larger of the
// object's absolute lossy x and y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

  Shape2D WorldShape() const override;
};

}  // namespace engine
