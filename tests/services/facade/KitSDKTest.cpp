// The advert facade's gates on our mediation stand-in: the rewarded guard,
// the answer before the adverts have started, the level gates of the
// interstitial and the banner, and the resume condition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sdk/MediationFixture.h"
#include "engine/core/Log.h"
#include "framework/ui/KitTooltipManager.h"
#include "game/data/GameData.h"
#include "platform/MediationClient.h"
#include "services/facade/KitSDK.h"

namespace {

using KIT::Template::Scripts::GameData;
using KIT::Template::Scripts::KitSDK;

// Loads the game data but starts no adverts, so a test can also question the facade before the
// mediation layer exists. The others call Gates first and StartAdverts second, so that the fetch
// finds the switches already written.
class AdvertFacade : public services_test::MediationRun {
 protected:
  void SetUp() override {
    MediationRun::SetUp();
    GameData::Load();
  }

  // The remote switches of the gates, as the fetch writes them.
  void Gates(int levelShowInter, int levelShowBanner, bool showBanner = true, bool showMrec = true) {
    // The JSON is joined by hand, and the flags are spelt out because std::to_string would turn a
    // bool into 1 or 0.
    RemoteValues(R"({"mediation_enable_ad": true, "ads_interval": 0, "level_show_inter": )" +
                 std::to_string(levelShowInter) + R"(, "level_show_banner": )" + std::to_string(levelShowBanner) +
                 R"(, "show_banner_max": )" + (showBanner ? "true" : "false") + R"(, "show_mrec_MAX": )" +
                 (showMrec ? "true" : "false") + "}");
  }

  // Leaves the in-game flag alone, so tests of the banner have to set it themselves.
  void StartAdverts() {
    Build();
    RunCycle();
    StartAds();
    Seconds(0.5f);
  }

  static void Level(int level) { GameData::Instance()->level = level; }
  // Counts the recorded calls whose name contains the text; each match adds 1 because a bool
  // converts to 0 or 1.
  int ShowCalls(const std::string& what) const {
    int n = 0;
    for (const std::string& call : ads().CallNames()) n += call.find(what) != std::string::npos;
    return n;
  }
};

// No time passes between the request and the check, so the callback must run inside the call,
// exactly once and with false.
TEST_F(AdvertFacade, ARewardedRequestBeforeTheAdvertsStartedIsAnsweredNoAtOnce) {
  std::vector<bool> got;
  KitSDK::OpenAdReward([&](bool earned) { got.push_back(earned); });
  EXPECT_EQ(got, std::vector<bool>{false});
  EXPECT_EQ(ShowCalls("ShowRewarded"), 0);
}

// The guard drops the second request without calling its callback, so a caller must not wait for
// an answer to every tap.
TEST_F(AdvertFacade, TwoRewardedTapsInOneFrameReachTheAdvertLayerOnce) {
  Gates(1, 1);
  StartAdverts();
  std::vector<bool> first, second;
  KitSDK::OpenAdReward([&](bool earned) { first.push_back(earned); });
  KitSDK::OpenAdReward([&](bool earned) { second.push_back(earned); });
  ASSERT_TRUE(CloseAdvert(3));
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_TRUE(second.empty());  // dropped, never answered
  EXPECT_EQ(ShowCalls("ShowRewarded"), 1);
  // Half a second of game time later (and a reload) the next one goes through.
  Seconds(0.5f);
  // The second list is reused while still empty, so its single true can only come from this third
  // request.
  KitSDK::OpenAdReward([&](bool earned) { second.push_back(earned); });
  ASSERT_TRUE(CloseAdvert(3));
  EXPECT_EQ(second, std::vector<bool>{true});
}

// The level gate is inclusive: with the gate at 5, level 4 is turned away in silence and level 5
// is served and answered with true.
TEST_F(AdvertFacade, TheInterstitialWaitsForItsLevel) {
  Gates(5, 1);
  StartAdverts();
  std::vector<bool> finished;
  KitSDK::OpenAdInterstitial(4, [&](bool shown) { finished.push_back(shown); });
  Seconds(0.5f);
  EXPECT_EQ(ShowCalls("ShowInterstitial"), 0);
  EXPECT_TRUE(finished.empty());  // the gate returns before any request
  KitSDK::OpenAdInterstitial(5, [&](bool shown) { finished.push_back(shown); });
  ASSERT_TRUE(CloseAdvert(1.5f));
  EXPECT_EQ(ShowCalls("ShowInterstitial"), 1);
  EXPECT_EQ(finished, std::vector<bool>{true});
  // The saved level is the gate of the other form.
  Level(4);
  // This form takes no level and reads the saved one; 4 is below the gate of 5, so the count stays
  // at 1.
  KitSDK::OpenAdInterstitial();
  Seconds(0.5f);
  EXPECT_EQ(ShowCalls("ShowInterstitial"), 1);
}

// Showing needs both the in-game flag and the level. The gate only decides whether a new show goes
// ahead; taking a banner down is left to HideBanner.
TEST_F(AdvertFacade, TheBannerShowsOnlyInTheGameFromItsLevelAndIsNeverHiddenByTheGate) {
  Gates(1, 3);
  StartAdverts();
  // Level 3 already meets the gate of 3, so the missing in-game flag is the only thing that holds
  // the first banner back.
  Level(3);
  KitSDK::ShowBanner();
  EXPECT_FALSE(KitSDK::IsBannerDisplayed()) << "not before the loading screen has gone";
  KitSDK::SetIsEnterGameUseForAdsResume(true);
  KitSDK::ShowBanner();
  EXPECT_TRUE(KitSDK::IsBannerDisplayed());
  Level(2);
  EXPECT_FALSE(KitSDK::IsSatisfyShowBannerCondition());
  KitSDK::ShowBanner();
  EXPECT_TRUE(KitSDK::IsBannerDisplayed()) << "a gate that fails leaves a banner that is up";
  KitSDK::HideBanner();
  EXPECT_FALSE(KitSDK::IsBannerDisplayed());
}

// The level gates are at 1 and the game is entered, which leaves the two remote switches as the
// reason nothing shows.
TEST_F(AdvertFacade, TheSwitchesTurnTheBannerAndTheMediumRectangleOff) {
  Gates(1, 1, false, false);
  StartAdverts();
  KitSDK::SetIsEnterGameUseForAdsResume(true);
  KitSDK::ShowBanner();
  KitSDK::ShowMREC();
  EXPECT_FALSE(KitSDK::IsBannerDisplayed());
  EXPECT_FALSE(KitSDK::IsMRECDisplayed());
}

// The in-game flag is not set here, so unlike the banner the medium rectangle does not wait for
// it.
TEST_F(AdvertFacade, TheMediumRectangleShowsAndHides) {
  Gates(1, 1);
  StartAdverts();
  KitSDK::ShowMREC();
  EXPECT_TRUE(KitSDK::IsMRECDisplayed());
  KitSDK::HideMREC();
  EXPECT_FALSE(KitSDK::IsMRECDisplayed());
}

TEST_F(AdvertFacade, AResumeAdvertNeedsTheGameAndALevelAboveOne) {
  struct Case {
    bool inGame;
    int level;
    bool expected;
  };
  // The first two cases each fail one half of the condition, and level 2 in the game is the lowest
  // that passes. No adverts are started, as only the condition is asked.
  for (const Case& c : {Case{false, 5, false}, Case{true, 1, false}, Case{true, 2, true}}) {
    KitSDK::SetIsEnterGameUseForAdsResume(c.inGame);
    Level(c.level);
    EXPECT_EQ(KitSDK::ConditionOpenAdResume(), c.expected) << c.inGame << " level " << c.level;
  }
}

// Build is not called, so there is no manager to find. The calls must return quietly, hides before
// any show included, and must not create a manager as a side effect.
TEST_F(AdvertFacade, WithoutAMediationLayerNothingIsMadeAndTheCallsAreSafe) {
  KitSDK::ShowBanner();
  KitSDK::HideBanner();
  KitSDK::ShowMREC(VelquorSDK::CustomMRECPosition::CenterUp);
  KitSDK::HideMREC();
  EXPECT_FALSE(KitSDK::IsBannerDisplayed());
  EXPECT_FALSE(KitSDK::IsMRECDisplayed());
  EXPECT_EQ(engine::GameObject::FindObjectOfType<VelquorSDK::MediationManager>(), nullptr);
}

}  // namespace
