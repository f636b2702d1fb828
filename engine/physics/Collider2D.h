#pragma once
// A 2D collider: a shape fixed to its object, with an offset in the object's
// local space. While it is enabled on an active object it is in the run's
// physics world, which reports its trigger contacts (see PhysicsWorld.h) and
// finds it in point queries (see Physics2D.h).
//
// The world shape follows the object's world transform: the centre is the
// offset carried through the transform (position, rotation and scale), the
// extent is scaled by the lossy scale. Rotation does not turn the shape:
// boxes stay axis-aligned.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D : public Component {
 public:
  Vector2 offset{};
  // A pair reports triggers when at least one of its colliders is a trigger;
  // there is no solid-body response, so two solid colliders report nothing.
  // Every collider of the game is a trigger.
  bool isTrigger = true;

  // The shape in the world at this moment.
  virtual Shape2D WorldShape() const = 0;
  bool OverlapPoint(Vector2 point) const { return WorldShape().Contains(point); }

 protected:
  Collider2D() = default;
  void OnEnable() final;
  void OnDisable() final;
  // The centre of the shape in the world, and the object's lossy scale.
  Vector2 WorldCenter() const;
  Vector2 WorldScale() const;

 private:
  friend class PhysicsWorld;
  // The world's number for the current stay in the world; 0 when out of it.
  std::uint64_t serial_ = 0;
  // Where the world's current step keeps this collider's shape.
  std::uint32_t entry_ = 0;
};

}  // namespace engine
