/*
 * Shows a damage number as a pooled object that animates itself and returns to its pool.
 * InstallView registers the callback that takes an object from the pool, and Init then places it
 * and schedules its whole life.
 */
#include "game/battle/TextDamage.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/KitPool.h"
#include "framework/core/RoutineUtils.h"
#include "framework/tween/Tween.h"
#include "game/battle/Const.h"

namespace Game::Battle {

using engine::Vector3;

void TextDamage::Init(int value, Vector3 position) {
  if (auto* label = txt.get()) label->SetText(std::to_string(value));
  // The area is centred on the position: a width of 2 shifts the number by -1 to 1.
  const float dx = engine::Random::Range(-width / 2, width / 2);
  const float dy = engine::Random::Range(-height / 2, height / 2);
  gameObject().SetActive(true);

  const Vector3 start(position.x + dx, position.y + dy, position.z);
  transform().SetPosition(start);
  // A pooled object may still have the scale of its last use, so it is reset before growing.
  transform().SetLocalScale(Vector3::zero());
  KIT::Tween::LocalScale(&transform(), Vector3::zero(), Vector3::one(), GROW_DURATION);
  KIT::Tween::Position(&transform(), start, Vector3(start.x, start.y + RISE, start.z), GROW_DURATION);
  // Shrinking starts after the grow tween has ended (0.5 s before 0.7 s); a longer GROW_DURATION
  // would let two tweens drive the scale at once.
  KIT::Utils::RoutineUtils::WaitInvoke(this, SHRINK_AT, [this] {
    KIT::Tween::LocalScale(&transform(), Vector3::one(), Vector3::zero(), SHRINK_DURATION);
  });
  KIT::Utils::RoutineUtils::WaitInvoke(this, LIFETIME, [this] { KIT::KitPool::Destroy(&gameObject()); });
}

void TextDamage::InstallView() {
  Const::SetTextDamageView([](Vector3 position, int value) {
    TextDamage* number = nullptr;
    try {
      // A failure to create the number is logged here, so it does not reach the code that reported
      // the damage.
      number = KIT::KitPool::Instantiate<TextDamage>(Const::TEXT_DAMAGE);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("damage number not shown: ") + e.what());
      return;
    }
    if (!number) {
      engine::Log::Error(std::string("damage number template without TextDamage at: ") + Const::TEXT_DAMAGE);
      return;
    }
    number->Init(value, position);
  });
}

}  // namespace Game::Battle
