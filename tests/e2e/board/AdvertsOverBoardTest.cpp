// Adverts over the main board: the level manager pauses on the advert layer's
// pause, and a real rewarded advert holds the board until it closes.
#include <gtest/gtest.h>

#include "MainBoardFixture.h"
#include "content/services/AdvertServices.h"
#include "engine/audio/SoundManager.h"
#include "framework/tween/Tween.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"

namespace board_e2e {
namespace {

using VelquorSDK::MediationManager;

// Adds a mediation manager to the main-board fixture, with the advert times fixed for the tests.
class AdvertsOverBoard : public MainBoardTest {
 protected:
  void SetUp() override {
    MainBoardTest::SetUp();
    // The settings are changed before the manager is built and before a test calls Init.
    auto& m = platform::ServiceSettings::Current().mediation;
    m.units.clear();
    m.rewardedSeconds = 2;
    m.rewardedCloseDelay = 0.5f;
    ads = Content::BuildMediationManager();
  }

  MediationManager* ads = nullptr;
};

// Calls ToggleIsShowingAds directly, so no advert has to load: true, true, false must raise the
// event twice, as the repeated true is no change.
TEST_F(AdvertsOverBoard, TheLevelManagerFollowsTheAdvertPauseRaisedOncePerChange) {
  StartLevel({LevelCellData(0, 0, 100)}, "", 1);
  int raised = 0;
  MediationManager::OnAdsStateChange().Add([&raised](bool) { ++raised; });
  ads->ToggleIsShowingAds(true);
  ads->ToggleIsShowingAds(true);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(manager->IsPauseGameByAds());
  EXPECT_TRUE(engine::SoundManager::Instance().IsPaused());
  ads->ToggleIsShowingAds(false);
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(manager->IsPauseGameByAds());
  EXPECT_FALSE(engine::SoundManager::Instance().IsPaused());
}

TEST_F(AdvertsOverBoard, ARewardedAdvertHoldsTheBoardUntilItCloses) {
  StartLevel({LevelCellData(0, 0, 100)}, "", 1);
  ads->Init();
  Frames(150);  // the service starts and the tiers load
  ASSERT_TRUE(ads->IsRewardedAvailable());

  bool waited = false;
  // This half-second tween is the probe: it would end well within the two-second advert if the
  // board's tweens kept running.
  KIT::Tween::Wait(0.5f, [&waited] { waited = true; });
  // A list, not a flag, so that a second answer to the same request would fail the comparison.
  std::vector<bool> answers;
  ads->ShowRewarded([&answers](bool earned) { answers.push_back(earned); });
  EXPECT_TRUE(manager->IsPauseGameByAds());
  Frames(150);
  EXPECT_FALSE(waited) << "a tween of the board ran under the advert";
  platform::FullscreenAdvert* advert = platform::MediationClient::Instance().Showing();
  ASSERT_NE(advert, nullptr);
  ASSERT_TRUE(advert->RewardGranted());
  ASSERT_TRUE(advert->PressClose());
  Frames(12);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FALSE(manager->IsPauseGameByAds());
  // The tween resumes once the pause is lifted; these frames let the rest of its half second run
  // out.
  Frames(40);
  EXPECT_TRUE(waited);
}

}  // namespace
}  // namespace board_e2e
