// The advert pause: while a full-screen advert shows, sounds and the
// in-house tweens stand still, no drag starts or ends, and the fighters'
// attack timers and moves wait; clearing it resumes all of them.
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Input.h"
#include "framework/tween/Tween.h"
#include "game/battle/AdsPauseSignal.h"
#include "game/battle/Cell.h"
#include "game/battle/DragState.h"

namespace board_test {
namespace {

using Game::Battle::AdsPauseSignal;
using Game::Battle::Cell;
using LevelCellData = KIT::Template::Scripts::GameData::LevelCellData;

// Raises the advert signal directly, so the tests control exactly when the pause begins and ends
// without showing an advert.
class AdsPauseTest : public BoardTest {
 protected:
  static void Advert(bool showing) { AdsPauseSignal::OnAdsStateChange().Invoke(showing); }
};

TEST_F(AdsPauseTest, TweensAndSoundsStandStillWhileAnAdvertShows) {
  bool waited = false;
  KIT::Tween::Wait(0.1f, [&waited] { waited = true; });
  Advert(true);
  EXPECT_TRUE(manager->IsPauseGameByAds());
  EXPECT_TRUE(engine::SoundManager::Instance().IsPaused());
  // The 7 frames after the advert are enough to finish the 0.1 s wait, so these 30 would have
  // ended it had its time been running.
  Frames(30);
  EXPECT_FALSE(waited);

  Advert(false);
  EXPECT_FALSE(manager->IsPauseGameByAds());
  EXPECT_FALSE(engine::SoundManager::Instance().IsPaused());
  Frames(7);
  EXPECT_TRUE(waited);
}

TEST_F(AdsPauseTest, NoDragStartsAndATouchEndingDuringTheAdvertIsNotSeen) {
  StartLevel({LevelCellData(0, 0, 100)}, 1);
  NewCharacter* fighter = At(0, 0);
  std::vector<Game::Battle::DragState> states;
  // Every drag state reported is recorded, which lets the test tell a drag that never began from
  // one that began and was dropped.
  manager->OnDragCharacter.Add([&](NewCharacter*, Game::Battle::DragState s, engine::Vector3) { states.push_back(s); });

  Advert(true);
  engine::Input::PointerDown(0, ScreenOf(Centre(0, 0)));
  Frames(1);
  engine::Input::PointerUp(0, ScreenOf(Centre(0, 0)));
  Frames(1);
  EXPECT_TRUE(states.empty());
  Advert(false);

  engine::Input::PointerDown(0, ScreenOf(Centre(0, 0)));
  Frames(1);
  // This drag starts with no advert showing, so what follows tests a pause in the middle of a drag
  // rather than a refused start.
  ASSERT_TRUE(manager->currentDragDrop.alive());
  Advert(true);
  engine::Input::PointerMove(0, ScreenOf(Centre(2, 1)));
  Frames(1);
  engine::Input::PointerUp(0, ScreenOf(Centre(2, 1)));
  Frames(1);
  // The finger is up but the drag is still open, because the release came during the advert. The
  // fighter also stays on its first cell, as the move was not followed either.
  EXPECT_TRUE(manager->currentDragDrop.alive()) << "the end of the touch went unseen";
  EXPECT_EQ(fighter->Position(), Centre(0, 0));
  Advert(false);

  // The drag goes on with the next touch and ends with it.
  engine::Input::PointerDown(0, ScreenOf(Centre(4, 1)));
  Frames(1);
  // The new touch lands on an empty cell, away from the fighter at (0, 0). It is the drag left
  // open that brings the fighter there, not a fresh pick-up.
  EXPECT_NEAR(engine::Vector3::Distance(fighter->Position(), Centre(4, 1)), 0, 1e-4) << "it follows the finger";
  engine::Input::PointerUp(0, ScreenOf(Centre(4, 1)));
  Frames(1);
  EXPECT_FALSE(manager->currentDragDrop.alive());
  EXPECT_EQ(At(4, 1), fighter);
  EXPECT_EQ(states.back(), Game::Battle::DragState::End);
}

TEST_F(AdsPauseTest, MovesAndAttackTimersWaitForTheAdvert) {
  StartLevel({LevelCellData(2, 0, 100)}, 1);
  NewCharacter* player = At(2, 0);
  manager->StartBattle();
  Frames(10, 0.02f);
  const engine::Vector3 walking = player->Position();
  Frames(1, 0.02f);
  // Proves the fighter is in motion just before the advert; without this, standing still during it
  // would prove nothing.
  ASSERT_NE(player->Position(), walking) << "walking to the enemy";

  Advert(true);
  const engine::Vector3 held = player->Position();
  Frames(30, 0.02f);
  EXPECT_EQ(player->Position(), held);
  Advert(false);

  // Walks on until the fight begins, for at most 500 frames of 0.02 s, or 10 seconds, so a fighter
  // that never arrives fails the assertion below instead of hanging the test.
  for (int i = 0; i < 500 && !player->FightingState; ++i) Frames(1, 0.02f);
  ASSERT_TRUE(player->FightingState);
  Frames(3, 0.02f);
  Advert(true);
  const float tracked = player->TimeTracking;
  Frames(30, 0.02f);
  EXPECT_EQ(player->TimeTracking, tracked);
  Advert(false);
  Frames(3, 0.02f);
  // Only a change is asked for, so the check holds whether the timer has moved on or started over.
  EXPECT_NE(player->TimeTracking, tracked);
}

TEST_F(AdsPauseTest, TheSecretBoxWaitsForTheAdvertBeforeOpening) {
  std::vector<LevelCellData> board;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      if (!(x == 1 && y == 1)) board.emplace_back(x, y, 100);
  StartLevel(board, 1);
  int opened = 0;
  manager->OnGachaCharacter.Add([&opened](int, Cell, engine::Vector3) { ++opened; });
  manager->HandleGachaCharacter();
  Frames(30);
  Advert(true);
  // The box opens within 30 + 40 = 70 frames that count. The advert lasts 120, so the box would
  // have opened during it if those frames had counted too.
  Frames(120);
  EXPECT_EQ(opened, 0);
  Advert(false);
  Frames(40);
  EXPECT_EQ(opened, 1);
}

TEST_F(AdsPauseTest, AManagerThatIsGoneNoLongerListens) {
  // Counted while the manager still listens, so exactly one listener fewer is expected once it is
  // destroyed and a frame has run.
  const std::size_t listening = AdsPauseSignal::OnAdsStateChange().Count();
  engine::GameObject::Destroy(&manager->gameObject());
  Frames(1);
  EXPECT_EQ(AdsPauseSignal::OnAdsStateChange().Count(), listening - 1);
  // Raising the signal again checks that no call reaches the destroyed manager.
  Advert(true);
  Advert(false);
}

}  // namespace
}  // namespace board_test
