// When the rating prompt is offered: after the win of level
// "level_show_rate" with "rating_popup" on, once per install.
#include "screens/views/RatingManager.h"

#include <gtest/gtest.h>

#include "../popups/PopupRun.h"
#include "engine/core/SceneManager.h"
#include "screens/popups/RatePopup.h"

namespace popups_test {
namespace {

// Starts each test with the prompt switched on for level 4 and not yet asked. Tests then vary the
// saved level, the switch or the mark.
class Rating : public PopupRun {
 protected:
  void SetUp() override {
    PopupRun::SetUp();
    StartManager();
    engine::HeadlessBackend::Step();  // the remote defaults table is read at its start
    engine::Preferences::SetInt(RatingManager::LEVEL_SHOW_RATE, 4);
    engine::Preferences::SetInt(RatingManager::RATING_POPUP, 1);
    manager = RatingManager::Instance();
  }
  RatingManager* manager = nullptr;
};

TEST_F(Rating, ThePromptFollowsTheWinOfItsLevelOncePerInstall) {
  struct Case {
    int level;  // the saved level, raised by the win
    bool switchOn;
    bool asks;
  };
  // The win has already raised the saved level, so with the setting at 4 only level 5 asks. Level
  // 4 is too early, 6 too late, and the last case has the right level but the switch off.
  for (const Case& c : {Case{5, true, true}, Case{6, true, false}, Case{4, true, false}, Case{5, false, false}}) {
    SCOPED_TRACE(c.level);
    data().level = c.level;
    engine::Preferences::SetInt(RatingManager::RATING_POPUP, c.switchOn ? 1 : 0);
    EXPECT_EQ(manager->CheckRating(), c.asks);
  }
  // Switch and level are put back to the asking case, so only the mark left by ShowRating can make
  // CheckRating refuse.
  engine::Preferences::SetInt(RatingManager::RATING_POPUP, 1);
  data().level = 5;
  manager->ShowRating();
  EXPECT_FALSE(manager->CheckRating()) << "asked once, whatever the answer";
  EXPECT_EQ(Flushed()->GetInt(RatingManager::IS_RATING, 0), 1);
}

TEST_F(Rating, ShowRatingShowsTheHiddenPromptAndMarksItWithoutOne) {
  manager->ShowRating();
  EXPECT_TRUE(manager->IsRating()) << "no prompt in the scene: marked all the same";

  // Takes back the mark set above, so the second half proves that showing a real popup sets it
  // too.
  manager->SetIsRating(false);
  engine::GameObject* root = PopupObject("RatePopup");
  auto* popup = root->AddComponent<RatePopup>();
  manager->ShowRating();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(manager->IsRating());
}

TEST_F(Rating, TheManagerIsKeptAcrossTheSceneLoad) {
  // The scene's builder creates nothing, so a manager found after the load must be the one from
  // before.
  engine::SceneManager::Register("MainScene", [] {});
  EXPECT_EQ(manager->gameObject().name(), "RatingManager");
  engine::Ref<RatingManager> kept(manager);
  ASSERT_TRUE(engine::SceneManager::LoadSceneAsync("MainScene"));
  engine::HeadlessBackend::Step();
  EXPECT_TRUE(kept.alive());
  EXPECT_EQ(RatingManager::Instance(), manager);
}

}  // namespace
}  // namespace popups_test
