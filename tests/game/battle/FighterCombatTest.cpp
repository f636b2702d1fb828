// Attacks, damage, the advert pause of the attack timer, the re-aim after a
// target's death and the death sequence.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "FighterFixture.h"
#include "engine/core/Template.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/KitPool.h"
#include "game/battle/AdsPauseSignal.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/TextDamage.h"

namespace fighter_test {
namespace {

using engine::Vector3;
using Game::Battle::HealthBarCharacter;
using Game::Battle::NewCharacter;
using Game::Battle::Team;
using Game::Config::CharacterType;

struct DamageCase {
  const char* name;
  int damage;
  int health;
  float fill;  // the bar's health fill afterwards
  bool alive;
};

class FighterDamageTest : public FighterTest, public ::testing::WithParamInterface<DamageCase> {};

// The bar shows the health fraction (a division in floating point: 70 of
// 100 is 0.7, not 0).
TEST_P(FighterDamageTest, HealthNeverGoesBelowZero) {
  const DamageCase& c = GetParam();
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Melee, 100});

  fighter->TakeDamage(c.damage);

  EXPECT_EQ(fighter->CurrentHealth, c.health);
  EXPECT_EQ(fighter->IsAlive, c.alive);
  EXPECT_FLOAT_EQ(fighter->HealthBar()->sp_value->GetFloat("_FillAmount"), c.fill);
}

INSTANTIATE_TEST_SUITE_P(Cases, FighterDamageTest,
                         ::testing::Values(DamageCase{"Partial", 30, 70, 0.7f, true},
                                           DamageCase{"Most", 99, 1, 0.01f, true},
                                           DamageCase{"Exact", 100, 0, 1.0f, false},
                                           DamageCase{"Overkill", 250, 0, 1.0f, false}),
                         [](const auto& info) { return info.param.name; });

// Hit points or blows at the ends of the int range (a crafted config, a
// bug elsewhere) neither wrap around nor leave the range.
TEST_F(FighterTest, ExtremeHitPointsAndBlowsStopAtTheEndsOfTheRange) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  const struct {
    const char* name;
    int hp;
    int damage;
    int health;
    bool alive;
  } cases[] = {
      {"a blow of the lowest int heals to the top", 100, kLeast, kMost, true},
      {"the highest blow on the highest health", kMost, kMost, 0, false},
      {"any blow on the lowest health", kLeast, 1, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Melee, c.hp});
    fighter->TakeDamage(c.damage);
    EXPECT_EQ(fighter->CurrentHealth, c.health);
    EXPECT_EQ(fighter->IsAlive, c.alive);
  }
}

TEST_F(FighterTest, OnlyEnemiesShowDamageNumbers) {
  NewCharacter* player = Spawn(Team::Player, Vector3(0, 0, 0));
  NewCharacter* enemy = Spawn(Team::Enemy, Vector3(2, 2, 0));

  player->TakeDamage(5);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Game::Battle::TextDamage>(), nullptr);

  enemy->TakeDamage(30);
  auto* number = engine::GameObject::FindObjectOfType<Game::Battle::TextDamage>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->txt->text(), "30");
}

TEST_F(FighterTest, AttackTimerStandsStillDuringTheAdvertPause) {
  NewCharacter* shooter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Range});
  Mute(Spawn(Team::Enemy, Vector3(0, 3, 0), {CharacterType::Range}));
  Mute(shooter);
  manager->StartBattle();
  Frames(5);
  const float before = shooter->TimeTracking;
  EXPECT_GT(before, 0);

  Game::Battle::AdsPauseSignal::OnAdsStateChange().Invoke(true);
  Frames(10);
  EXPECT_FLOAT_EQ(shooter->TimeTracking, before);

  Game::Battle::AdsPauseSignal::OnAdsStateChange().Invoke(false);
  Frames(1);
  EXPECT_GT(shooter->TimeTracking, before);
}

TEST_F(FighterTest, RangedFighterShootsFirstOnePeriodIntoTheFight) {
  NewCharacter* shooter = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Range});
  Mute(Spawn(Team::Enemy, Vector3(0, 3, 0), {CharacterType::Range}));
  manager->StartBattle();
  EXPECT_FLOAT_EQ(shooter->TimePerHit, kRangedAtkLength);

  Run(kRangedAtkLength - 0.04f);
  EXPECT_EQ(Clip(shooter), "Idle");
  Run(0.06f);
  EXPECT_EQ(Clip(shooter), "AtkUp");
}

struct ReAimCase {
  const char* name;
  CharacterType type;
  float delay;  // from the target's death to the re-aim
};

class FighterReAimTest : public FighterTest, public ::testing::WithParamInterface<ReAimCase> {};

// A melee fighter lets the rest of its swing play (Atk is 1 s with "Hit" at
// 0.8 s: 0.2 s) before it turns to the next opponent; a ranged one turns at once.
TEST_P(FighterReAimTest, NextTargetAfterTheRestOfTheSwing) {
  const ReAimCase& c = GetParam();
  NewCharacter* attacker = Spawn(Team::Player, Vector3(0, 0, 0), {c.type, 1000, 100});
  NewCharacter* first = Spawn(Team::Enemy, Vector3(0.6f, 0, 0), {CharacterType::Range, 50});
  NewCharacter* next = Spawn(Team::Enemy, Vector3(0, 3, 0), {CharacterType::Range, 50});
  Mute(attacker);
  Mute(next);
  manager->StartBattle();
  attacker->StopMove();
  attacker->Target = first;
  attacker->FightingState = true;
  attacker->TimeTracking = attacker->TimePerHit;

  for (int i = 0; i < 200 && first->IsAlive; ++i) Frames(1);
  ASSERT_FALSE(first->IsAlive);

  if (c.delay == 0) {
    EXPECT_EQ(attacker->Target.get(), next);
    return;
  }
  EXPECT_FLOAT_EQ(attacker->DelayAfterHit, kAtkLength - kAtkHit);
  EXPECT_FALSE(attacker->Target);
  Run(c.delay - 0.04f);
  EXPECT_FALSE(attacker->Target);
  Run(0.06f);
  EXPECT_EQ(attacker->Target.get(), next);
  EXPECT_FALSE(attacker->FightingState);
}

INSTANTIATE_TEST_SUITE_P(Types, FighterReAimTest,
                         ::testing::Values(ReAimCase{"Melee", CharacterType::Melee, kAtkLength - kAtkHit},
                                           ReAimCase{"Range", CharacterType::Range, 0}),
                         [](const auto& info) { return info.param.name; });

// Dying: behind everyone, out of the set, the clip "Die" (0.5 s); then the
// fade, the shadow hidden half a second later, and two seconds after the
// clip's end the object goes to KitPool::Destroy (here into a pool).
TEST_F(FighterTest, DeathSequenceEndsInThePool) {
  KIT::KitPool::RegisterPool(engine::Templates::Find(Game::Battle::Const::CHARACTER_TEMPLATE), 0);
  Mute(Spawn(Team::Player, Vector3(0, -2, 0), {CharacterType::Range}));
  NewCharacter* victim = Spawn(Team::Enemy, Vector3(0, 2, 0), {CharacterType::Range, 10});
  Mute(Spawn(Team::Enemy, Vector3(1, 2, 0), {CharacterType::Range}));
  Mute(victim);
  manager->StartBattle();

  victim->TakeDamage(10);
  EXPECT_FALSE(victim->IsAlive);
  EXPECT_EQ(manager->Count(Team::Enemy), 1);
  EXPECT_FALSE(victim->HealthBar()->container->activeSelf());
  EXPECT_EQ(victim->SkeletonVisual->sortingOrder(), -10000);
  EXPECT_EQ(Clip(victim), "Die");
  victim->TakeDamage(10);  // a body dies once
  EXPECT_EQ(manager->Count(Team::Enemy), 1);

  const engine::SkeletonAnimation* body = victim->SkeletonVisual.get();
  Run(kDieLength - 0.02f);
  EXPECT_FLOAT_EQ(body->Skeleton().GetColor().a, 1.0f);
  Run(0.1f);
  EXPECT_LT(body->Skeleton().GetColor().a, 1.0f);
  EXPECT_TRUE(victim->shadow->activeSelf());
  Run(0.44f);  // 1.02 s
  EXPECT_FALSE(victim->shadow->activeSelf());
  Run(1.0f);  // 2.02 s: the fade has ended on its last step
  EXPECT_NEAR(body->Skeleton().GetColor().a, 1.0f / 30.0f, 1e-4f);
  EXPECT_TRUE(victim->gameObject().activeSelf());

  Run(0.46f);  // 2.48 s
  EXPECT_TRUE(victim->gameObject().activeSelf());
  Run(0.04f);  // 2.52 s
  EXPECT_FALSE(victim->gameObject().activeSelf());
  EXPECT_EQ(victim->gameObject().parent(), &KIT::KitPool::Instance()->gameObject());
}

// The blow that empties a side ends the fight before the dying fighter's
// clip starts; the survivors stand idle and are out of the fight.
TEST_F(FighterTest, LastDeathEndsTheFightFirst) {
  NewCharacter* survivor = Spawn(Team::Player, Vector3(0, -2, 0), {CharacterType::Range});
  NewCharacter* victim = Spawn(Team::Enemy, Vector3(0, 2, 0), {CharacterType::Range, 10});
  Mute(survivor);
  Mute(victim);
  std::vector<std::string> seen;
  manager->OnLastAlive.Add([&](Team winner) {
    EXPECT_EQ(winner, Team::Player);
    EXPECT_TRUE(manager->IsRunning());
    seen.push_back(Clip(victim));
  });
  manager->StartBattle();
  Frames(2);

  victim->TakeDamage(10);

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0], "Die");
  EXPECT_EQ(Clip(victim), "Die");
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_FALSE(survivor->IsAlive);
  EXPECT_EQ(Clip(survivor), "Idle");
  EXPECT_FALSE(survivor->Target);
}

}  // namespace
}  // namespace fighter_test
