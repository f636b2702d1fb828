#pragma once
// The run's 2D physics world: every enabled collider on an active object, and
// the trigger contacts between them.
//
// In each physics step, after the PhysicsStep hooks, the world finds the
// overlapping pairs and tells every live component of both objects:
//   OnTriggerEnter2D(other)  in the first step of an overlap,
//   OnTriggerStay2D(other)   in every later step while they overlap,
//   OnTriggerExit2D(other)   in the step they no longer overlap,
// all enters of the step first, then the stays, then the exits; within each,
// pairs go in the order their colliders joined the world, and the first
// collider's object hears first.
//
// A collider that leaves the world (disabled, its object deactivated or
// destroyed) ends its contacts at once: the other side, if it had heard the
// enter, gets OnTriggerExit2D right then; the leaving side gets nothing.
// Two colliders on the same object never touch each other.
//
// Callbacks may move, enable, disable, destroy or create colliders: a
// collider that joins during the pass is seen from the next step, one that
// leaves hears nothing more.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D;
class GameObject;

class PhysicsWorld {
 public:
  // The world of the current run, made on first use.
  static PhysicsWorld& Current();

  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The colliders in the world, in the order they joined it.
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

 private:
  friend class Collider2D;
  enum class Phase { Enter, Stay, Exit };

  struct Contact {
    std::uint64_t keyA, keyB;  // the colliders' serials, keyA < keyB
    Collider2D* a;
    Collider2D* b;
    bool toldA = false, toldB = false;  // each side heard the enter
  };
  struct Entry {
    Collider2D* collider;
    std::uint64_t serial;
    const GameObject* object;
    bool trigger;
    Shape2D shape;
    Bounds2D bounds;
  };
  // An entry's extent along the sweep axis and across it.
  struct Span {
    float low, high, crossLow, crossHigh;
    std::uint32_t entry;
  };
  using IndexPair = std::pair<std::uint32_t, std::uint32_t>;  // entries, first < second

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Step();
  void FindOverlaps();
  void SortSpans();
  void SortPairs();
  void MergeContacts();
  Contact* FindContact(std::uint64_t keyA, std::uint64_t keyB);
  // Calls the `phase` callback on every live component of `to`'s object,
  // while `to` keeps its serial (and `other` too, unless `otherMayLeave`).
  template <Phase phase>
  static void Tell(Collider2D& to, std::uint64_t toSerial, Collider2D& other, std::uint64_t otherSerial,
                   bool otherMayLeave);

  std::vector<Collider2D*> colliders_;   // ordered by serial
  std::vector<Collider2D*> sweepOrder_;  // the same, in the order of the last sweep
  std::vector<Contact> contacts_;        // ordered by (keyA, keyB)
  std::uint64_t nextSerial_ = 0;

  // Scratch of one step, kept to save allocations.
  std::vector<Entry> entries_;             // in serial order
  std::vector<Span> spans_;                // by low edge
  std::vector<std::uint32_t> crossing_;    // entries met in the sweep of one span
  std::vector<Collider2D*> unplaced_;      // colliders without an entry
  std::vector<IndexPair> pairs_;           // touching now, by keys
  std::vector<IndexPair> pairScratch_;
  std::vector<std::uint32_t> pairStarts_;
  std::vector<IndexPair> enters_, stays_;  // of pairs_
  std::vector<Contact> merged_, exits_;
};

}  // namespace engine
