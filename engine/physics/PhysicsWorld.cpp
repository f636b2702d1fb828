#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"

// Components are freed only by the deferred destroys at the end of a frame
// (or a scene load, at the start of one), never inside a physics step. So a
// collider taken into a step stays in memory for the whole step, and its
// serial tells whether it is still in the world.

namespace engine {

namespace {

bool Finite(const Bounds2D& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Global<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() { Runtime::Current().triggerStep() = [this] { Step(); }; }

void PhysicsWorld::Register(Collider2D& collider) {
  if (collider.serial_ != 0) return;
  collider.serial_ = ++nextSerial_;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
  const std::uint64_t serial = collider.serial_;
  if (serial == 0) return;
  collider.serial_ = 0;
  std::erase(colliders_, &collider);
  // Taken out before anyone hears of it: an exit callback may end more contacts.
  std::vector<Contact> ended;
  std::erase_if(contacts_, [&](const Contact& k) {
    if (k.keyA != serial && k.keyB != serial) return false;
    ended.push_back(k);
    return true;
  });
  for (const Contact& k : ended) {
    const bool leavingIsA = k.keyA == serial;
    if (leavingIsA ? !k.toldB : !k.toldA) continue;
    Collider2D& survivor = leavingIsA ? *k.b : *k.a;
    Tell(Phase::Exit, survivor, leavingIsA ? k.keyB : k.keyA, collider, serial, true);
  }
}

void PhysicsWorld::Step() {
  FindOverlaps();
  MergeContacts();
  for (const Contact& e : enters_) {
    // Each side is marked before it hears, so that a collider leaving inside
    // the callback sends its exit to exactly the sides that heard the enter.
    Contact* k = FindContact(e.keyA, e.keyB);
    if (!k) continue;
    k->toldA = true;
    Tell(Phase::Enter, *e.a, e.keyA, *e.b, e.keyB, false);
    k = FindContact(e.keyA, e.keyB);
    if (!k) continue;
    k->toldB = true;
    Tell(Phase::Enter, *e.b, e.keyB, *e.a, e.keyA, false);
  }
  for (const Contact& s : stays_) {
    Tell(Phase::Stay, *s.a, s.keyA, *s.b, s.keyB, false);
    Tell(Phase::Stay, *s.b, s.keyB, *s.a, s.keyA, false);
  }
  // These contacts are already out of the world's list, so a collider leaving
  // now does not end them again; the side that is still there hears the exit.
  for (const Contact& x : exits_) {
    if (x.toldA) Tell(Phase::Exit, *x.a, x.keyA, *x.b, x.keyB, true);
    if (x.toldB) Tell(Phase::Exit, *x.b, x.keyB, *x.a, x.keyA, true);
  }
}

void PhysicsWorld::FindOverlaps() {
  entries_.clear();
  for (Collider2D* c : colliders_) {
    const Shape2D shape = c->WorldShape();
    const Bounds2D bounds = shape.bounds();
    if (!Finite(bounds)) continue;  // an object sent to NaN or infinity touches nothing
    entries_.push_back({c, c->serial_, shape, bounds});
  }
  // Sweep along the wider axis: sort by the low edge, and pair each box with
  // the boxes that start before it ends.
  Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const Entry& e : entries_) {
    low = {std::min(low.x, e.shape.center.x), std::min(low.y, e.shape.center.y)};
    high = {std::max(high.x, e.shape.center.x), std::max(high.y, e.shape.center.y)};
  }
  const bool alongX = high.x - low.x >= high.y - low.y;
  const auto lowEdge = [alongX](const Bounds2D& b) { return alongX ? b.min.x : b.min.y; };
  const auto highEdge = [alongX](const Bounds2D& b) { return alongX ? b.max.x : b.max.y; };
  const std::uint32_t n = static_cast<std::uint32_t>(entries_.size());
  byLow_.clear();
  for (std::uint32_t i = 0; i < n; ++i) byLow_.emplace_back(lowEdge(entries_[i].bounds), i);
  std::sort(byLow_.begin(), byLow_.end());
  pairs_.clear();
  for (std::uint32_t p = 0; p < n; ++p) {
    const std::uint32_t i = byLow_[p].second;
    const Entry& a = entries_[i];
    const float end = highEdge(a.bounds);
    for (std::uint32_t q = p + 1; q < n && byLow_[q].first <= end; ++q) {
      const std::uint32_t j = byLow_[q].second;
      const Entry& b = entries_[j];
      if (!a.bounds.Overlaps(b.bounds)) continue;
      if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!Shape2D::Overlap(a.shape, b.shape)) continue;
      pairs_.emplace_back(std::min(i, j), std::max(i, j));
    }
  }
  // Entries are in serial order, so this orders the pairs by their keys.
  std::sort(pairs_.begin(), pairs_.end());
}

void PhysicsWorld::MergeContacts() {
  merged_.clear();
  enters_.clear();
  stays_.clear();
  exits_.clear();
  std::size_t o = 0, p = 0;
  while (o < contacts_.size() || p < pairs_.size()) {
    if (p == pairs_.size()) {
      exits_.push_back(contacts_[o++]);
      continue;
    }
    const Entry& a = entries_[pairs_[p].first];
    const Entry& b = entries_[pairs_[p].second];
    if (o < contacts_.size()) {
      const Contact& old = contacts_[o];
      const auto oldKey = std::pair(old.keyA, old.keyB);
      const auto newKey = std::pair(a.serial, b.serial);
      if (oldKey < newKey) {
        exits_.push_back(old);
        ++o;
        continue;
      }
      if (oldKey == newKey) {
        merged_.push_back(old);
        stays_.push_back(old);
        ++o;
        ++p;
        continue;
      }
    }
    const Contact fresh{a.serial, b.serial, a.collider, b.collider};
    merged_.push_back(fresh);
    enters_.push_back(fresh);
    ++p;
  }
  contacts_.swap(merged_);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(std::uint64_t keyA, std::uint64_t keyB) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), std::pair(keyA, keyB),
                             [](const Contact& k, const std::pair<std::uint64_t, std::uint64_t>& key) {
                               return std::pair(k.keyA, k.keyB) < key;
                             });
  if (it == contacts_.end() || it->keyA != keyA || it->keyB != keyB) return nullptr;
  return &*it;
}

void PhysicsWorld::Tell(Phase phase, Collider2D& to, std::uint64_t toSerial, Collider2D& other,
                        std::uint64_t otherSerial, bool otherMayLeave) {
  // By index, re-reading the list: a callback may add components.
  const auto& components = to.gameObject().components();
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n && i < components.size(); ++i) {
    if (to.serial_ != toSerial || (!otherMayLeave && other.serial_ != otherSerial)) return;
    Component* c = components[i].get();
    if (c->destroyed_ || !c->live_) continue;
    try {
      switch (phase) {
        case Phase::Enter: c->OnTriggerEnter2D(other); break;
        case Phase::Stay: c->OnTriggerStay2D(other); break;
        case Phase::Exit: c->OnTriggerExit2D(other); break;
      }
    } catch (const std::exception& e) {
      Log::Error("Trigger callback on '" + c->name() + "': " + e.what());
    } catch (...) {
      Log::Error("Trigger callback on '" + c->name() + "': unknown error");
    }
  }
}

}  // namespace engine
