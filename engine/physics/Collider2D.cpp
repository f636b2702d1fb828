#include "engine/physics/Collider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Destroying a component or its object always disables it first, so leaving
// the world on disable covers destruction too.
void Collider2D::OnEnable() { PhysicsWorld::Current().Register(*this); }
void Collider2D::OnDisable() { PhysicsWorld::Current().Unregister(*this); }

Vector2 Collider2D::WorldCenter() const { return transform().TransformPoint(Vector3(offset)); }

Vector2 Collider2D::WorldScale() const {
  const Vector3 s = transform().lossyScale();
  return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace engine
