#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// A collider that has no entry in the current step (it touches nothing).
constexpr std::uint32_t kNoEntry = UINT32_MAX;

bool Finite(const Bounds2D& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

// A stable sort of `from` into `to` by a key below `keys`.
template <class T, class Key>
void CountingSort(const std::vector<T>& from, std::vector<T>& to, std::vector<std::uint32_t>& starts,
                  std::size_t keys, Key key) {
  starts.assign(keys + 1, 0);
  for (const T& t : from) ++starts[key(t) + 1];
  for (std::size_t k = 1; k <= keys; ++k) starts[k] += starts[k - 1];
  to.resize(from.size());
  for (const T& t : from) to[starts[key(t)]++] = t;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Global<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() { Runtime::Current().triggerStep() = [this] { Step(); }; }

void PhysicsWorld::Register(Collider2D& collider) {
  if (collider.serial_ != 0) return;
  collider.serial_ = ++nextSerial_;
  colliders_.push_back(&collider);
  sweepOrder_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
  const std::uint64_t serial = collider.serial_;
  if (serial == 0) return;
  collider.serial_ = 0;
  std::erase(colliders_, &collider);
  std::erase(sweepOrder_, &collider);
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
    if (leavingIsA) {
      Tell<Phase::Exit>(*k.b, k.keyB, collider, serial, true);
    } else {
      Tell<Phase::Exit>(*k.a, k.keyA, collider, serial, true);
    }
  }
}

void PhysicsWorld::Step() {
  FindOverlaps();
  MergeContacts();
  // Entries stay as they are until the next step, whatever the callbacks do.
  for (const auto& [first, second] : enters_) {
    const Entry& a = entries_[first];
    const Entry& b = entries_[second];
    // Each side is marked before it hears, so that a collider leaving inside
    // the callback sends its exit to exactly the sides that heard the enter.
    Contact* k = FindContact(a.serial, b.serial);
    if (!k) continue;
    k->toldA = true;
    Tell<Phase::Enter>(*a.collider, a.serial, *b.collider, b.serial, false);
    k = FindContact(a.serial, b.serial);
    if (!k) continue;
    k->toldB = true;
    Tell<Phase::Enter>(*b.collider, b.serial, *a.collider, a.serial, false);
  }
  for (const auto& [first, second] : stays_) {
    const Entry& a = entries_[first];
    const Entry& b = entries_[second];
    Tell<Phase::Stay>(*a.collider, a.serial, *b.collider, b.serial, false);
    Tell<Phase::Stay>(*b.collider, b.serial, *a.collider, a.serial, false);
  }
  // These contacts are already out of the world's list, so a collider leaving
  // now does not end them again; the side that is still there hears the exit.
  for (const Contact& x : exits_) {
    if (x.toldA) Tell<Phase::Exit>(*x.a, x.keyA, *x.b, x.keyB, true);
    if (x.toldB) Tell<Phase::Exit>(*x.b, x.keyB, *x.a, x.keyA, true);
  }
}

void PhysicsWorld::FindOverlaps() {
  // Every touching pair of entries, first < second: the result does not
  // depend on the sweep axis or on how ties in the sweep order fall.
  entries_.clear();
  Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (Collider2D* c : colliders_) {
    const Shape2D shape = c->WorldShape();
    const Bounds2D bounds = shape.bounds();
    if (!Finite(bounds)) {  // an object sent to NaN or infinity touches nothing
      c->entry_ = kNoEntry;
      continue;
    }
    c->entry_ = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back({c, c->serial_, &c->gameObject(), c->isTrigger, shape, bounds});
    low = {std::min(low.x, shape.center.x), std::min(low.y, shape.center.y)};
    high = {std::max(high.x, shape.center.x), std::max(high.y, shape.center.y)};
  }
  // Sweep along the wider axis: by the low edge, each box pairs with the
  // boxes that start before it ends.
  const bool alongX = high.x - low.x >= high.y - low.y;
  spans_.clear();
  for (Collider2D* c : sweepOrder_) {
    if (c->entry_ == kNoEntry) continue;
    const Bounds2D& b = entries_[c->entry_].bounds;
    spans_.push_back(alongX ? Span{b.min.x, b.max.x, b.min.y, b.max.y, c->entry_}
                            : Span{b.min.y, b.max.y, b.min.x, b.max.x, c->entry_});
  }
  SortSpans();
  pairs_.clear();
  const std::size_t m = spans_.size();
  crossing_.resize(m);
  for (std::size_t p = 0; p < m; ++p) {
    const Span& s = spans_[p];
    // Sorted by the low edge, so the boxes that start before this one ends
    // overlap it along the sweep; those that overlap it across too are
    // gathered without a branch, which the crowded board would mispredict.
    std::size_t found = 0;
    for (std::size_t q = p + 1; q < m && spans_[q].low <= s.high; ++q) {
      const Span& t = spans_[q];
      crossing_[found] = t.entry;
      found += static_cast<std::size_t>((t.crossLow <= s.crossHigh) & (s.crossLow <= t.crossHigh));
    }
    const Entry& a = entries_[s.entry];
    for (std::size_t k = 0; k < found; ++k) {
      const std::uint32_t other = crossing_[k];
      const Entry& b = entries_[other];
      if (a.object == b.object) continue;
      if (!a.trigger && !b.trigger) continue;
      if (!Shape2D::Overlap(a.shape, b.shape)) continue;
      pairs_.emplace_back(std::min(s.entry, other), std::max(s.entry, other));
    }
  }
  SortPairs();
}

void PhysicsWorld::SortSpans() {
  // Colliders barely move in a step, so last step's order is nearly sorted
  // and an insertion sort has little to do.
  for (std::size_t i = 1; i < spans_.size(); ++i) {
    const Span s = spans_[i];
    std::size_t j = i;
    for (; j > 0 && spans_[j - 1].low > s.low; --j) spans_[j] = spans_[j - 1];
    spans_[j] = s;
  }
  // Kept for the next step, with the colliders that have no entry behind.
  unplaced_.clear();
  for (Collider2D* c : sweepOrder_) {
    if (c->entry_ == kNoEntry) unplaced_.push_back(c);
  }
  sweepOrder_.clear();
  for (const Span& s : spans_) sweepOrder_.push_back(entries_[s.entry].collider);
  sweepOrder_.insert(sweepOrder_.end(), unplaced_.begin(), unplaced_.end());
}

void PhysicsWorld::SortPairs() {
  // Two stable counting passes, by the second entry and then by the first:
  // entries are in serial order, so the pairs end in key order.
  const std::size_t keys = entries_.size();
  CountingSort(pairs_, pairScratch_, pairStarts_, keys, [](const IndexPair& pr) { return pr.second; });
  CountingSort(pairScratch_, pairs_, pairStarts_, keys, [](const IndexPair& pr) { return pr.first; });
}

void PhysicsWorld::MergeContacts() {
  merged_.clear();
  enters_.clear();
  stays_.clear();
  exits_.clear();
  const std::size_t count = contacts_.size();
  std::size_t o = 0;
  for (const IndexPair& pr : pairs_) {
    const Entry& a = entries_[pr.first];
    const Entry& b = entries_[pr.second];
    for (; o < count; ++o) {
      const Contact& old = contacts_[o];
      if (old.keyA > a.serial || (old.keyA == a.serial && old.keyB >= b.serial)) break;
      exits_.push_back(old);
    }
    if (o < count && contacts_[o].keyA == a.serial && contacts_[o].keyB == b.serial) {
      merged_.push_back(contacts_[o++]);
      stays_.push_back(pr);
    } else {
      merged_.push_back({a.serial, b.serial, a.collider, b.collider});
      enters_.push_back(pr);
    }
  }
  exits_.insert(exits_.end(), contacts_.begin() + static_cast<std::ptrdiff_t>(o), contacts_.end());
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

template <PhysicsWorld::Phase phase>
void PhysicsWorld::Tell(Collider2D& to, std::uint64_t toSerial, Collider2D& other, std::uint64_t otherSerial,
                        bool otherMayLeave) {
  // By index, re-reading the list: a callback may add components.
  const auto& components = to.gameObject().components();
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n && i < components.size(); ++i) {
    if (to.serial_ != toSerial || (!otherMayLeave && other.serial_ != otherSerial)) return;
    Component* c = components[i].get();
    if (!(c->callbacks_ & Component::kTriggers) || c->destroyed_ || !c->live_) continue;
    try {
      if constexpr (phase == Phase::Enter) c->OnTriggerEnter2D(other);
      if constexpr (phase == Phase::Stay) c->OnTriggerStay2D(other);
      if constexpr (phase == Phase::Exit) c->OnTriggerExit2D(other);
    } catch (const std::exception& e) {
      Log::Error("Trigger callback on '" + c->name() + "': " + e.what());
    } catch (...) {
      Log::Error("Trigger callback on '" + c->name() + "': unknown error");
    }
  }
}

}  // namespace engine
