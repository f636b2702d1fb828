#pragma once
// Queries of the run's 2D physics world. Colliders come in the order they
// joined the world (enabled on an active object); the pointers are good for
// the current call only.
#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// One collider met by a physics ray, and where.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point{};
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  // The first collider whose shape holds `point`, or nullptr.
  static Collider2D* OverlapPoint(Vector2 point);
  // Writes up to results.size() colliders under `point` into `results`,
  // clears the rest, and returns how many it wrote.
  static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results);
  // A ray of zero length at `origin`: a hit (at `origin`) for each collider
  // under that point, up to results.size(), as OverlapPointNonAlloc.
  static int RaycastNonAlloc(Vector2 origin, std::span<RaycastHit2D> results);
};

}  // namespace engine
