// The flight of an arrow in three re-aimed legs, and its single hit on the
// attack circle of a live opponent.
#include <gtest/gtest.h>

#include <vector>

#include "FighterFixture.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "framework/core/KitPool.h"
#include "game/battle/Arrow.h"

namespace fighter_test {
namespace {

using engine::Vector3;
using Game::Battle::Arrow;
using Game::Battle::NewCharacter;
using Game::Battle::Team;
using Game::Config::CharacterType;

class ArrowTest : public FighterTest {
 protected:
  // The arrow is placed before it starts flying, so the flight is measured from the given point.
  // The target is handed over both as a position to aim at and as a fighter, which later legs need
  // to aim again.
  Arrow* Shoot(Vector3 from, Team team, NewCharacter* target, int damage = 25) {
    engine::GameObject* projectile = KIT::KitPool::Instantiate(kArrowPath);
    auto* arrow = projectile->AddComponent<Arrow>();
    projectile->transform().SetPosition(from);
    arrow->Init(damage, team);
    arrow->StartFlying(target->Position(), target);
    return arrow;
  }
};

// Across 3 units to a target that stands still: legs of 0.2, 0.133 and
// 0.067 s, covering a third, half the rest and the rest.
TEST_F(ArrowTest, ThreeLegsOfAFifteenthOfASecondPerUnitLeft) {
  // With a pool registered, the projectile goes back to it when the flight ends, so its object can
  // still be examined at the end of the test.
  KIT::KitPool::RegisterPool(engine::Templates::Find(kArrowPath), 0);
  NewCharacter* target = Spawn(Team::Enemy, Vector3(3, 0, 0), {CharacterType::Range});
  Mute(target);
  Arrow* arrow = Shoot(Vector3(0, 0, 0), Team::Player, target);
  engine::GameObject* projectile = &arrow->gameObject();
  EXPECT_FLOAT_EQ(projectile->transform().eulerAngles().z, 90.0f);  // pointing right

  struct Leg {
    float time, x;
  };
  std::vector<Leg> legs;
  // The component is removed when the flight ends, so the loop and the probe ask this reference
  // instead of using the raw pointer.
  engine::Ref<Arrow> live(arrow);
  int seen = 0;
  float now = 0;
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<LateProbe>();
  // The probe runs late in each step and notes the time and place whenever the leg count has
  // risen, which gives one entry per finished leg.
  probe->onLateUpdate = [&] {
    if (Arrow* a = live.get(); a && a->flyTimeCount > seen) {
      seen = a->flyTimeCount;
      legs.push_back({now, projectile->transform().position().x});
    }
  };
  const float step = 0.0025f;
  // Allows 400 steps of 0.0025 s, one second in all, against an expected flight of 0.4 s. The time
  // is advanced before the step so the probe records the end of the step it is in.
  for (int i = 0; i < 400 && live; ++i) {
    now += step;
    engine::Runtime::Current().Step(step);
  }

  ASSERT_EQ(legs.size(), 3u);  // the third leg ends the flight: flyTimeCount is 3
  // End times add up over the distance left: 3/15 s to reach x = 1, 2/15 more to reach 2, and 1/15
  // more to reach 3, which makes 6/15 = 0.4 s.
  const float expected[3][2] = {{0.2f, 1}, {0.2f + 2 / 15.0f, 2}, {0.4f, 3}};
  for (int i = 0; i < 3; ++i) {
    // The tolerance is just over three steps of 0.0025 s, room for each leg to end up to one step
    // late.
    EXPECT_NEAR(legs[i].time, expected[i][0], 0.008f) << "leg " << i;
    EXPECT_NEAR(legs[i].x, expected[i][1], 1e-4f) << "leg " << i;
  }
  EXPECT_FALSE(live);
  // Reaching the target's position costs it no health in this test, where no battle has been
  // started.
  EXPECT_EQ(target->CurrentHealth, 1000);
  EXPECT_FALSE(projectile->activeSelf());  // back in its pool
  EXPECT_EQ(projectile->GetComponent<Arrow>(), nullptr);
}

TEST_F(ArrowTest, TargetDeadAtTheStartOfALegEndsTheFlight) {
  NewCharacter* target = Spawn(Team::Enemy, Vector3(3, 0, 0), {CharacterType::Range});
  Mute(target);
  NewCharacter* other = Spawn(Team::Enemy, Vector3(3, 1, 0), {CharacterType::Range});
  Mute(other);
  engine::Ref<Arrow> arrow(Shoot(Vector3(0, 0, 0), Team::Player, target));
  Frames(2);
  // The target dies during the first leg, which lasts 3/15 = 0.2 s. The run below passes the end
  // of that leg, where the next one would have been aimed.
  target->IsAlive = false;

  Run(0.2f);
  EXPECT_FALSE(arrow);
  // The second enemy stands close to the first, so this also shows that the arrow does not turn to
  // another target.
  EXPECT_EQ(other->CurrentHealth, 1000);
}

TEST_F(ArrowTest, TwoCirclesTouchedInOneStepTakeOneHit) {
  Mute(Spawn(Team::Player, Vector3(0, -3, 0), {CharacterType::Range}));
  NewCharacter* a = Spawn(Team::Enemy, Vector3(1, 0, 0), {CharacterType::Range, 100});
  NewCharacter* b = Spawn(Team::Enemy, Vector3(1, 0.05f, 0), {CharacterType::Range, 100});
  manager->StartBattle();

  // The arrow starts between two enemies only 0.05 apart, so it touches both circles in its first
  // frame.
  engine::Ref<Arrow> arrow(Shoot(Vector3(1, 0.02f, 0), Team::Player, a));
  Frames(1);

  // The sum is checked because either enemy may be the one hit: one hit leaves 175, two would
  // leave 150.
  EXPECT_EQ(a->CurrentHealth + b->CurrentHealth, 200 - 25);
  EXPECT_FALSE(arrow);
}

// Health is what the enemy should have left out of 100; a hit takes Shoot's default damage of 25,
// which gives the 75.
struct PassCase {
  const char* name;
  Team arrowTeam;
  bool attackCircleOn;  // off: only the body's relay (id 1) is there to touch
  int health;
};

class ArrowPassTest : public ArrowTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ArrowPassTest, HitsOnlyAnOpponentsAttackCircle) {
  const PassCase& c = GetParam();
  Mute(Spawn(Team::Player, Vector3(0, -3, 0), {CharacterType::Range}));
  NewCharacter* enemy = Spawn(Team::Enemy, Vector3(1, 0, 0), {CharacterType::Range, 100});
  // Switching off the attack circle leaves the body as the only thing to touch, so a hit on the
  // body alone would show up as lost health.
  if (!c.attackCircleOn) enemy->stayCollision->gameObject().SetActive(false);
  manager->StartBattle();

  // The arrow starts almost on top of the enemy, so one frame is enough for contact and the flight
  // itself plays no part.
  Shoot(Vector3(1, 0.1f, 0), c.arrowTeam, enemy);
  Frames(1);

  EXPECT_EQ(enemy->CurrentHealth, c.health);
}

// The first field becomes the end of each test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ArrowPassTest,
                         ::testing::Values(PassCase{"Opponent", Team::Player, true, 75},
                                           PassCase{"OwnSide", Team::Enemy, true, 100},
                                           PassCase{"BodyRelayOnly", Team::Player, false, 100}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace fighter_test
