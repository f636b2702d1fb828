// The banner and the medium rectangle: the banner's kept wanted state and
// back-off, the medium rectangle's reloads and positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "MediationFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdView.h"
#include "services/sdk/Banner.h"
#include "services/sdk/CustomMRECPosition.h"
#include "services/sdk/Mrec.h"

namespace services_test {
namespace {

using platform::AdViewPosition;
using VelquorSDK::CustomMRECPosition;

class BannerMrec : public MediationRun {
 protected:
  // Null until the unit's view has been made, so tests assert on it before use.
  platform::AdView* BannerView() const { return ads().View("banner"); }
  platform::AdView* MrecView() const { return ads().View("mrec"); }
};

// The wish to show is remembered from before Init. The view is made hidden and becomes visible by
// itself when its load fills.
TEST_F(BannerMrec, ABannerWantedBeforeTheAdvertsStartShowsOnceLoaded) {
  Build();
  manager->ShowBanner(true);
  EXPECT_FALSE(manager->IsShowBanner()) << "shown before the banner exists";
  manager->Init();
  Seconds(0.15f);
  ASSERT_NE(BannerView(), nullptr);
  EXPECT_FALSE(BannerView()->Visible());
  EXPECT_EQ(ads().UnitExtraParameter("banner", "adaptive_banner"), "true");
  Seconds(kLoad);
  EXPECT_TRUE(manager->IsShowBanner());
  EXPECT_TRUE(BannerView()->Visible());

  manager->ShowBanner(false);
  EXPECT_FALSE(manager->IsShowBanner());
  EXPECT_FALSE(BannerView()->Visible());
}

TEST_F(BannerMrec, FailedBannerLoadsWaitLongerEachTimeAndComeBackAtTheBottomCentre) {
  // A 0 for the unit makes its loads fail until the units are emptied further down.
  platform::ServiceSettings::Current().mediation.units = {{"banner", 0}};
  Build();
  // Starting at the top makes the later move visible: the retry makes the banner again at the
  // bottom centre.
  manager->_bannerPosition = AdViewPosition::TopCenter;
  manager->ShowBanner(true);
  std::vector<float> failures;
  ads().BannerCallbacks.OnAdLoadFailedEvent.Add(
      [&failures](std::string, platform::AdError) { failures.push_back(engine::Time::time()); });
  manager->Init();
  Seconds(0.15f);
  ASSERT_NE(BannerView(), nullptr);
  EXPECT_EQ(BannerView()->PlacedDp().y, 0) << "first made at the top";
  // The waits add up to 126 s plus the loads, and the loop stops as soon as eight failures are in.
  for (int i = 0; i < 8 && failures.size() < 8; ++i) Seconds(40, 0.05f);
  ASSERT_GE(failures.size(), 8u);
  // The wait doubles from 2 s and stays at 32 s from the fifth failure on. The gap between two
  // failures also holds the load time, hence the added kLoad.
  const float waits[] = {2, 4, 8, 16, 32, 32, 32};
  for (int i = 0; i < 7; ++i) {
    EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + kLoad, 0.12f) << "after failure " << i + 1;
  }
  // The counter goes on past the point where the wait stops growing. A load that fills sets it
  // back to 0.
  EXPECT_EQ(manager->BannerAd()->_retryAttempt, static_cast<int>(failures.size()));

  // Made again at the bottom, hidden; the next load that fills shows it.
  const engine::Rect placed = BannerView()->PlacedDp();
  const engine::Rect area = engine::RectTransform::Of(*BannerView()->gameObject().parent())->rect();
  EXPECT_FLOAT_EQ(placed.y, area.height - 50);
  EXPECT_EQ(ads().CallNames("banner").back(), "HideBanner");
  platform::ServiceSettings::Current().mediation.units = {};
  // 40 s outlasts the longest wait of 32 s together with the load that follows it.
  Seconds(40, 0.05f);
  EXPECT_EQ(manager->BannerAd()->_retryAttempt, 0);
  EXPECT_TRUE(BannerView()->Visible());
  EXPECT_TRUE(manager->IsShowBanner());
}

// Unlike the banner, the medium rectangle forgets the wish to show when it is made again after a
// failed load, so the caller has to ask once more.
TEST_F(BannerMrec, AMediumRectangleShowsOnlyWhenAskedAndStaysHiddenAfterAReload) {
  ads().ScriptLoad("mrec", false);
  Build();
  StartAds();
  ASSERT_NE(MrecView(), nullptr);
  EXPECT_FALSE(MrecView()->Visible());
  manager->ShowMrec(true);
  EXPECT_TRUE(manager->IsShowMrec());
  EXPECT_FALSE(MrecView()->Visible()) << "nothing loaded yet";
  Seconds(2 + kLoad + 0.1f);  // made again after 2 s and loaded
  EXPECT_EQ(manager->MrecAd()->_retryAttempt, 0);
  EXPECT_FALSE(manager->IsShowMrec());
  EXPECT_FALSE(MrecView()->Visible()) << "a reloaded medium rectangle came back by itself";
  manager->ShowMrec(true);
  EXPECT_TRUE(MrecView()->Visible());
}

TEST_F(BannerMrec, ClicksOnTheBannerOrTheMediumRectangleSkipTheNextResumeAdvert) {
  for (const char* unit : {"banner", "mrec"}) {
    SCOPED_TRACE(unit);
    Restart();
    Build();
    StartAds();
    manager->ShowBanner(true);
    manager->ShowMrec(true);
    // Cleared after both adverts are up, so that the click alone can set the mark.
    MediationManager::SetIsSkipResumeAds(false);
    ads().View(unit)->PressAdvert();
    Seconds(0.1f);
    EXPECT_TRUE(MediationManager::IsSkipResumeAds());
  }
}

TEST_F(BannerMrec, TheMediumRectanglesPositionsOnA1080By1920ScreenAt480Dpi) {
  // 480 dpi is 3 pixels per dp, so the screen is 360 by 640 dp. For a rectangle of 300 by 250 dp
  // the centre gives x = (360 - 300) / 2 = 30 and y = (640 - 250) / 2 = 195.
  engine::Screen::SetResolution(1080, 1920);
  engine::Screen::SetDpi(480);
  struct Case {
    CustomMRECPosition position;
    float x, y;  // dp from the safe area's top-left corner
  };
  const Case cases[] = {
      {CustomMRECPosition::Center, 30, 195},
      {CustomMRECPosition::CenterUp, 30, 70},
      {CustomMRECPosition::CenterDown, 30, (10.0f / 3 + 320 + (640 - 60) - 250) / 2},
      {CustomMRECPosition::BottomDown, 30, 640 - 250 - 188.0f / 3},
  };
  Build();
  StartAds();
  manager->ShowMrec(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position));
    manager->UpdateMrecPosition(c.position);
    Seconds(0.05f);
    const engine::Rect placed = MrecView()->PlacedDp();
    EXPECT_NEAR(placed.x, c.x, 1e-3f);
    EXPECT_NEAR(placed.y, c.y, 1e-3f);
  }
  // The Boolean form knows two places: false gives the same height as CenterUp and true the same
  // as Center.
  manager->UpdateMrecPosition(false);
  EXPECT_NEAR(MrecView()->PlacedDp().y, 70, 1e-3f);
  manager->UpdateMrecPosition(true);
  EXPECT_NEAR(MrecView()->PlacedDp().y, 195, 1e-3f);
  // A value outside the enumeration must leave the rectangle where the last call put it, at 195.
  manager->UpdateMrecPosition(static_cast<CustomMRECPosition>(7));
  EXPECT_NEAR(MrecView()->PlacedDp().y, 195, 1e-3f) << "an unknown position moved it";
  EXPECT_FALSE(VelquorSDK::MrecOffsetDp(CustomMRECPosition::Center, engine::Screen::safeArea(), 480));
}

// An empty id means that no view is ever created. The show, hide and position calls must then do
// nothing and leave both formats reported as not shown.
TEST_F(BannerMrec, AnEmptyBannerOrMediumRectangleIdLeavesThatFormatOff) {
  Build({"inter_a"}, {"rewarded_a"}, "", "");
  StartAds();
  EXPECT_TRUE(Logged("BannerAds key empty, Aborting"));
  EXPECT_TRUE(Logged("MrecAd key empty, Aborting"));
  manager->ShowBanner(true);
  manager->ShowMrec(true);
  manager->UpdateMrecPosition(CustomMRECPosition::CenterUp);
  EXPECT_FALSE(manager->IsShowBanner());
  EXPECT_FALSE(manager->IsShowMrec());
  const auto& calls = ads().Calls();
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const auto& call) { return call.name == "CreateBanner" || call.name == "CreateMRec"; }),
            0);
}

}  // namespace
}  // namespace services_test
