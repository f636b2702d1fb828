/*
 * Flies a projectile as a chain of tweens: StartFlying sets up one leg, its completion calls Fly,
 * and Fly either ends the flight or starts the next leg. A trigger contact can cut the chain short
 * between or during legs. Hits and finished flights both leave through DestroyArrow, which does
 * nothing unless a leg has started.
 */
#include "game/battle/Arrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/KitPool.h"
#include "framework/tween/Tween.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/Const.h"
#include "game/battle/NewCharacter.h"

namespace Game::Battle {

using engine::Vector3;

void Arrow::Init(int damage, Battle::Team shooterTeam) {
  damage_ = damage;
  team = shooterTeam;
}

void Arrow::StartFlying(Vector3 enemyPos, NewCharacter* target) {
  enemy = target;
  if (!target || !target->IsAlive) {
    Destroy();
    return;
  }
  isFly = true;
  const Vector3 from = transform().position();
  RotateArrow(from, enemyPos);
  // The divisor is the number of legs left: with a resting target 9 units away, 9/3, 6/2 and 3/1
  // give three steps of 3.
  const Vector3 to = from + (enemyPos - from) / (totalFlyTime - static_cast<float>(flyTimeCount));
  const float duration = Vector3::Distance(enemyPos, from) / Const::ARROW_SPEED / totalFlyTime;
  if (!(duration > 0)) {
    // Already on the aim point: a leg of no length ends at once (a tween of
    // no length would never complete and the arrow would hang there).
    ++flyTimeCount;
    Fly(enemy.get(), flyTimeCount);
    return;
  }
  // The callback holds a Ref instead of a bare pointer, because the component may be gone when the
  // leg completes.
  tweenArrowFly = KIT::Tween::Position(&transform(), to, duration).OnComplete([self = engine::Ref<Arrow>(this)] {
    Arrow* live = self.get();
    if (!live) return;
    ++live->flyTimeCount;
    live->Fly(live->enemy.get(), live->flyTimeCount);
  });
}

void Arrow::Fly(NewCharacter* target, int legs) {
  if (static_cast<float>(legs) >= totalFlyTime) {
    DestroyArrow();
    return;
  }
  StartFlying(target ? target->Position() : transform().position(), target);
}

void Arrow::RotateArrow(Vector3 from, Vector3 to) {
  // A target straight to the right gives 0 + 90 degrees, which turns the downward art to the
  // right.
  const float angle = std::atan2(to.y - from.y, to.x - from.x) * engine::kRad2Deg + 90.0f;
  Vector3 euler = transform().eulerAngles();
  euler.z = angle;
  transform().SetEulerAngles(euler);
}

void Arrow::DestroyArrow() {
  if (!isFly) return;
  KIT::Tween::Kill(tweenArrowFly);
  Destroy();
  isFly = false;
}

void Arrow::Destroy() {
  // Fetched before the component is destroyed, since the pool call still needs the object.
  engine::GameObject& projectile = gameObject();
  engine::GameObject::Destroy(this);
  KIT::KitPool::Destroy(&projectile);
}

void Arrow::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* relay = other.gameObject().GetComponent<CharacterCollision2D>();
  if (!relay || relay->Team() == team || relay->ID() != CharacterCollision2D::ARROW_TARGET_ID) return;
  auto* fighter = relay->GetComponentInParent<NewCharacter>();
  if (!fighter || !fighter->IsAlive || hasTrigger) return;
  relay->TriggerDamage(Damage());
  DestroyArrow();
  hasTrigger = true;
}

}  // namespace Game::Battle
