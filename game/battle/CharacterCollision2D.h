#pragma once
// Turns the trigger contacts of a fighter's circle collider (on the same
// object) into events its fighter listens to. A fighter has two: the body's
// contact collider and the attack circle. Only relays of equal id talk to
// each other; arrows hit only relays of id 2 (ARROW_TARGET_ID). The relay
// ignores its `teamate` object and does not look at teams: the fighter does.
// The events are raised only when they have listeners.
//
// The lookup of the relay on the other collider's object is cached for the
// whole process, not reset with the run: an entry names the object by its
// instance id, which is never reused in a process, and holds only while no
// relay has been made or freed since, so an entry of an earlier run can
// never answer for this one.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/Team.h"

namespace engine {
class Collider2D;
}

namespace Game::Battle {

class CharacterCollision2D : public engine::Component {
 public:
  // The id of the attack circle, the only relay that arrows hit.
  static constexpr int ARROW_TARGET_ID = 2;

  CharacterCollision2D();
  ~CharacterCollision2D() override;

  // ---- set on the template ----
  int id = 0;
  engine::Ref<engine::GameObject> teamate;

  engine::Event<engine::Collider2D&> OnContactEnter;
  engine::Event<engine::Collider2D&> OnContactStay;
  engine::Event<engine::Collider2D&> OnContactExit;
  // Damage delivered by an arrow.
  engine::Event<int> OnContactTakeDamage;

  int ID() const { return id; }
  // The radius last applied by UpdateDataCollider.
  float Radius() const { return radius_; }
  // The side of the owning fighter.
  Battle::Team Team() const { return team_; }

  void UpdateDataTeam(Battle::Team team) { team_ = team; }
  // The circle collider on this object takes the radius and the offset
  // (its current x, offsetY).
  void UpdateDataCollider(float offsetY, float radius);
  // Raises OnContactTakeDamage.
  void TriggerDamage(int damage);

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  // A relay of the same id on the other collider's object, not our teamate.
  bool Relays(engine::Collider2D& other) const;

  float radius_ = 0;
  Battle::Team team_ = Battle::Team::Player;
};

}  // namespace Game::Battle
