/*
 * Answers point queries by testing the current world's colliders one by one in joining order. The
 * span versions stop once the span is full, so the earliest joined colliders win.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
  for (Collider2D* c : PhysicsWorld::Current().colliders()) {
    // The shape is computed during the query, so a moved object is found at its new place without
    // waiting for a physics step.
    if (c->OverlapPoint(point)) return c;
  }
  return nullptr;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results) {
  std::size_t count = 0;
  for (Collider2D* c : PhysicsWorld::Current().colliders()) {
    // Tested before any write, so an empty span gives 0.
    if (count == results.size()) break;
    if (c->OverlapPoint(point)) results[count++] = c;
  }
  std::fill(results.begin() + count, results.end(), nullptr);
  return static_cast<int>(count);
}

int Physics2D::RaycastNonAlloc(Vector2 origin, std::span<RaycastHit2D> results) {
  std::size_t count = 0;
  for (Collider2D* c : PhysicsWorld::Current().colliders()) {
    if (count == results.size()) break;
    if (c->OverlapPoint(origin)) results[count++] = {c, origin};
  }
  std::fill(results.begin() + count, results.end(), RaycastHit2D{});
  return static_cast<int>(count);
}

}  // namespace engine
