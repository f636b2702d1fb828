// The melee approach and the placing move beside the target, both on the
// physics-step tweens, and the fighter's facing and drawing order.
#include <gtest/gtest.h>

#include <cmath>

#include "FighterFixture.h"
#include "engine/core/Random.h"

namespace fighter_test {
namespace {

using engine::Vector3;
using Game::Battle::NewCharacter;
using Game::Battle::Team;
using Game::Config::CharacterType;

// The vertical jitter PreAttackState will draw next from a source seeded
// with `seed`.
float JitterFor(int seed) {
  engine::Random::InitState(seed);
  const int s = engine::Random::Range(0, 2);
  const float v = static_cast<float>(engine::Random::Range(0, 35)) / 100.0f;
  engine::Random::InitState(seed);
  return s == 1 ? -v : v;
}

TEST_F(FighterTest, MeleeWalksThreeUnitsInOneAndAHalfSeconds) {
  NewCharacter* walker = Spawn(Team::Player, Vector3(0, 0, 0));
  NewCharacter* target = Spawn(Team::Enemy, Vector3(3, 0, 0), {CharacterType::Range});
  Mute(walker);
  Mute(target);

  manager->StartBattle();
  EXPECT_EQ(Clip(walker), "Run");
  Run(1.46f);
  EXPECT_LT(walker->Position().x, 3.0f);
  EXPECT_GT(walker->Position().x, 2.8f);
  EXPECT_TRUE(walker->movementTween.IsValid);

  Run(0.08f);
  EXPECT_FLOAT_EQ(walker->Position().x, 3.0f);
  // Arrived on its target, the re-aim finds the same target at no distance:
  // the approach is over and the fighter waits for the contact.
  EXPECT_EQ(walker->Target.get(), target);
  EXPECT_FALSE(Logged("target is null"));
}

TEST_F(FighterTest, PlacingMoveOfHalfAUnitTakesHalfASecondThenFights) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0));
  Mute(fighter);
  // With the radius 0.25 and offsetX 0.05 the standing point's x is
  // tx / 2 - 0.3; a target at x 1.2 puts it 0.3 to the right, and one at
  // y 0.4 - v puts it 0.4 up: 0.5 away.
  const float v = JitterFor(11);
  NewCharacter* target = Spawn(Team::Enemy, Vector3(1.2f, 0.4f - v, 0), {CharacterType::Range});
  Mute(target);
  manager->StartBattle();
  fighter->StopMove();
  JitterFor(11);

  fighter->PreAttackState();
  EXPECT_EQ(Clip(fighter), "Run");
  Run(0.46f);
  EXPECT_FALSE(fighter->FightingState);

  Run(0.06f);
  EXPECT_TRUE(fighter->FightingState);
  EXPECT_NEAR(fighter->Position().x, 0.3f, 1e-5f);
  EXPECT_NEAR(fighter->Position().y, 0.4f, 1e-5f);
  EXPECT_EQ(Clip(fighter), "Atk");  // the timer was full: it struck in the same frame
}

TEST_F(FighterTest, FighterLevelInXWithItsTargetMovesBothApart) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0));
  NewCharacter* target = Spawn(Team::Enemy, Vector3(0, 1, 0), {CharacterType::Range});
  Mute(fighter);
  Mute(target);
  manager->StartBattle();
  fighter->StopMove();
  const float v = JitterFor(3);

  fighter->PreAttackState();
  EXPECT_FLOAT_EQ(fighter->Position().x, -0.0001f);
  EXPECT_FLOAT_EQ(target->Position().x, 0.0001f);

  Run(1.5f);
  EXPECT_TRUE(fighter->FightingState);
  EXPECT_NEAR(fighter->Position().x, -0.0001f - 0.37f - 0.05f, 1e-5f);
  EXPECT_NEAR(fighter->Position().y, 1 + v, 1e-5f);
  // Done, it faces its target on the right.
  EXPECT_EQ(fighter->SkeletonVisual->transform().localEulerAngles(), Vector3(0, 0, 0));
}

// A standing point where the fighter already stands is a move of no length:
// it ends at once, and the fighter strikes in the next frame instead of
// running on the spot for ever.
TEST_F(FighterTest, PlacingMoveOfNoLengthEndsAtOnce) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0));
  fighter->offsetX = 0.25f;  // x + 1 / 2 - 0.25 - 0.25 = x exactly
  Mute(fighter);
  const float v = JitterFor(5);
  NewCharacter* target = Spawn(Team::Enemy, Vector3(1, -v, 0), {CharacterType::Range});
  Mute(target);
  manager->StartBattle();
  fighter->StopMove();
  JitterFor(5);

  fighter->PreAttackState();
  EXPECT_TRUE(fighter->FightingState);
  EXPECT_EQ(fighter->Position(), Vector3(0, 0, 0));

  Frames(1);
  EXPECT_EQ(Clip(fighter), "Atk");
}

TEST_F(FighterTest, OpponentInsideTheAttackCircleStartsThePlacing) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0));
  NewCharacter* target = Spawn(Team::Enemy, Vector3(0.4f, 0, 0), {CharacterType::Range});
  manager->StartBattle();

  Frames(3);
  EXPECT_TRUE(fighter->IsPreAttack);
  EXPECT_EQ(fighter->Target.get(), target);
  Run(1.0f);
  EXPECT_TRUE(fighter->FightingState);
}

TEST_F(FighterTest, DeadFighterInTheWayIsNoReasonToStop) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0));
  NewCharacter* body = Spawn(Team::Enemy, Vector3(0.3f, 0, 0), {CharacterType::Range});
  NewCharacter* target = Spawn(Team::Enemy, Vector3(3, 0, 0), {CharacterType::Range});
  Mute(target);
  body->IsAlive = false;
  manager->StartBattle();

  Frames(5);
  EXPECT_EQ(fighter->Target.get(), target);
  EXPECT_FALSE(fighter->IsPreAttack);
  EXPECT_TRUE(fighter->movementTween.IsValid);
  EXPECT_EQ(Clip(fighter), "Run");
}

// A body keeps listening to its relays after its death, but an opponent
// walking through it makes it neither turn to that opponent nor move.
TEST_F(FighterTest, DeadFighterTouchedByAnOpponentStaysWhereItFell) {
  NewCharacter* body = Spawn(Team::Player, Vector3(0, 0, 0), {CharacterType::Melee, 10});
  Mute(Spawn(Team::Player, Vector3(-3, 0, 0), {CharacterType::Range}));
  NewCharacter* walker = Spawn(Team::Enemy, Vector3(2, 0, 0));
  manager->StartBattle();
  NewCharacter* aimedAt = body->Target.get();
  body->TakeDamage(10);
  ASSERT_FALSE(body->IsAlive);

  bool touched = false;
  for (int i = 0; i < 75; ++i) {  // 1.5 s: the walker passes right through it
    Frames(1);
    touched |= NewCharacter::GetDistance(walker->Position(), body->Position()) < 0.3f;
  }
  ASSERT_TRUE(touched);
  EXPECT_EQ(body->Position(), Vector3(0, 0, 0));
  EXPECT_EQ(body->Target.get(), aimedAt);
  EXPECT_FALSE(body->IsPreAttack);
  EXPECT_EQ(Clip(body), "Die");
}

struct SortCase {
  float y;
  int order;
};

class FighterSortTest : public FighterTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(FighterSortTest, OrderIsMinusAHundredTimesTheHeight) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0.5f, GetParam().y, 0));
  fighter->SortLayer();
  EXPECT_EQ(fighter->SkeletonVisual->sortingOrder(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Heights, FighterSortTest,
                         ::testing::Values(SortCase{-2.7f, 270}, SortCase{2.7f, -270}, SortCase{0, 0},
                                           SortCase{-0.375f, 38}, SortCase{0.125f, -12}));

TEST_F(FighterTest, FlipTurnsTheBodyAboutTheVerticalAxis) {
  NewCharacter* fighter = Spawn(Team::Player, Vector3(0, 0, 0));
  fighter->Flip(-1);
  EXPECT_EQ(fighter->SkeletonVisual->transform().localEulerAngles(), Vector3(0, 180, 0));
  fighter->Flip(0);
  EXPECT_EQ(fighter->SkeletonVisual->transform().localEulerAngles(), Vector3(0, 180, 0));
  fighter->Flip(1);
  EXPECT_EQ(fighter->SkeletonVisual->transform().localEulerAngles(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace fighter_test
