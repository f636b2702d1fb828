#pragma once
// A box collider, axis-aligned in the world whatever the object's rotation.
// Its world size is `size` times the object's absolute lossy scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size{1, 1};

  Shape2D WorldShape() const override;
};

}  // namespace engine
