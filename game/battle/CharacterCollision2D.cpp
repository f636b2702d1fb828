#include "game/battle/CharacterCollision2D.h"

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

bool CharacterCollision2D::Relays(engine::Collider2D& other) const {
  engine::GameObject& object = other.gameObject();
  if (teamate.get() == &object) return false;
  const auto* relay = object.GetComponent<CharacterCollision2D>();
  return relay && relay->id == id;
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
