// The start button and the level's set-up: the fighters of a level spawn
// one a frame, and a tap on start in those frames (a second tap on the
// result popup's button lands on it) must not start a fight that the
// fighters still to come would never join.
#include <gtest/gtest.h>

#include "HudFixture.h"

namespace hud_test {
namespace {

class FightStart : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Level 8: six enemies; four fighters of the player's.
    StartScene(8, 0, {{0, 0, 2}, {1, 0, 2}, {2, 2, 102}, {3, 2, 102}});
  }
};

TEST_F(FightStart, WaitsForTheLevelToBeSetUp) {
  const int setUps = levelsSetUp;
  manager->Init();
  Frames(2);
  ASSERT_TRUE(manager->IsSettingUp());
  ASSERT_EQ(levelsSetUp, setUps) << "still spawning";
  ASSERT_TRUE(Shown(hud->btn_start));
  Tap(hud->btn_start->gameObject());
  EXPECT_FALSE(manager->IsRunning()) << "a fight started in the middle of the set-up";
  EXPECT_TRUE(Shown(hud->btn_start)) << "the board stays in its preparation";

  ASSERT_TRUE(WaitForLevel());
  EXPECT_FALSE(manager->IsSettingUp());
  Tap(hud->btn_start->gameObject());
  ASSERT_TRUE(manager->IsRunning());
  for (Team team : {Team::Player, Team::Enemy}) {
    for (NewCharacter* fighter : Fighters(team)) {
      EXPECT_TRUE(fighter->Target) << "every fighter of the level joins its fight: " << fighter->Id;
    }
  }
  EXPECT_EQ(Fighters(Team::Player).size(), 4u);
}

}  // namespace
}  // namespace hud_test
