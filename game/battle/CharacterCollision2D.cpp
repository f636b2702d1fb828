#include "game/battle/CharacterCollision2D.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"

namespace Game::Battle {

void CharacterCollision2D::UpdateDataCollider(float offsetY, float radius) {
  radius_ = radius;
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) {
    circle->radius = radius;
    circle->offset = engine::Vector2(circle->offset.x, offsetY);
  }
}

void CharacterCollision2D::TriggerDamage(int damage) { OnContactTakeDamage.Invoke(damage); }

namespace {

// The relay found on an object, kept between stay events: they look for it in
// every physics step for every pair of touching colliders. An entry holds
// while no relay has been made or freed since (a fresh stamp each time), so it
// can only be stale by the found relay being destroyed, which is tested. Object
// ids are never reused, so the table needs no reset between runs.
struct FoundRelay {
  std::int64_t object = 0;  // no object has id 0
  const CharacterCollision2D* relay = nullptr;
  std::uint64_t stamp = 0;
};
std::uint64_t relayStamp = 1;
std::array<FoundRelay, 256> foundRelays;

const CharacterCollision2D* FindRelay(const engine::GameObject& object) {
  const std::int64_t id = object.GetInstanceID();
  FoundRelay& found = foundRelays[static_cast<std::size_t>(id) % foundRelays.size()];
  if (found.object != id || found.stamp != relayStamp || (found.relay && found.relay->destroyed())) {
    found = {id, object.GetComponent<CharacterCollision2D>(), relayStamp};
  }
  return found.relay;
}

}  // namespace

CharacterCollision2D::CharacterCollision2D() { ++relayStamp; }
CharacterCollision2D::~CharacterCollision2D() { ++relayStamp; }

bool CharacterCollision2D::Relays(engine::Collider2D& other) const {
  engine::GameObject& object = other.gameObject();
  // The id first: most contacts are with another kind of collider, and the
  // teamate handle costs a lock.
  const CharacterCollision2D* relay = FindRelay(object);
  if (!relay || relay->id != id) return false;
  return teamate.get() != &object;
}

void CharacterCollision2D::OnTriggerEnter2D(engine::Collider2D& other) {
  if (Relays(other)) OnContactEnter.Invoke(other);
}

void CharacterCollision2D::OnTriggerStay2D(engine::Collider2D& other) {
  if (Relays(other)) OnContactStay.Invoke(other);
}

void CharacterCollision2D::OnTriggerExit2D(engine::Collider2D& other) {
  if (Relays(other)) OnContactExit.Invoke(other);
}

}  // namespace Game::Battle
