#pragma once
// The flight and hit of one projectile shot by a ranged fighter. The fighter
// adds an Arrow to the pooled projectile object for each shot, places it at
// its skeleton's "Bullet" bone and calls Init and StartFlying.
//
// The flight has three legs on the tween frame pass, each re-aimed at the
// target's current position: the first covers a third of the way, the second
// half of what is left, the third the rest, each lasting a fifteenth of a
// second per world unit of the remaining distance (Const::ARROW_SPEED over
// the number of legs). A target that is no longer alive at the start of a leg
// ends the flight; the arrow never turns to another target.
//
// The hit: the first live fighter of the other side whose attack circle (a
// relay of id 2) the projectile's trigger touches takes the damage, once.
// Then the component goes and the object returns to its pool.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/tween/TweenCore.h"
#include "game/battle/Team.h"

namespace engine {
class Collider2D;
}

namespace Game::Battle {

class NewCharacter;

class Arrow : public engine::Component {
 public:
  Battle::Team team = Battle::Team::Player;
  engine::Ref<NewCharacter> enemy;
  float totalFlyTime = 3;  // the number of legs
  int flyTimeCount = 0;    // legs completed
  KIT::TweenCore tweenArrowFly;
  bool isFly = false;      // a leg has started and the arrow is not gone
  bool hasTrigger = false;  // the arrow has hit

  int Damage() const { return damage_; }
  void SetDamage(int damage) { damage_ = damage; }

  void Init(int damage, Battle::Team team);
  // One leg towards enemyPos; a target no longer alive ends the flight.
  void StartFlying(engine::Vector3 enemyPos, NewCharacter* enemy);
  // Ends the flight after the last leg, else the next leg towards the
  // enemy's current position.
  void Fly(NewCharacter* enemy, int flyTimeCount);
  // Turns about z to point from `from` to `to` (the art points down).
  void RotateArrow(engine::Vector3 from, engine::Vector3 to);
  // While flying: kills the leg, then Destroy.
  void DestroyArrow();
  // Removes this component and gives the object back to its pool.
  void Destroy();

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  int damage_ = 0;
};

}  // namespace Game::Battle
