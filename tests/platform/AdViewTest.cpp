// Banners and medium rectangles of the mediation stand-in: where they sit in
// the safe area, when they show, the impressions they pay and their clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediationRun.h"
#include "engine/render/Screen.h"
#include "platform/AdView.h"

namespace platform_test {
namespace {

using platform::AdView;
using platform::AdViewPosition;
using Strings = std::vector<std::string>;

// A 1080 x 1920 screen at 480 dpi (3 px per dp) with a notch: the safe area
// leaves 90 px at the top and 60 px at the bottom.
class AdViews : public MediationRun {
 protected:
  // The safe area's y counts from the bottom edge: 60 + 1770 = 1830, which leaves 1920 - 1830 = 90
  // px for the notch. The screen is set before Start(), so views are laid out against it from the
  // beginning.
  void SetUp() override {
    MediationRun::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    engine::Screen::SetDpi(480);
    engine::Screen::SetSafeArea({0, 60, 1080, 1770});
    Start();
  }

  // Half a pixel or half a dp of tolerance absorbs rounding in the conversion between the two
  // units.
  static void ExpectNear(const engine::Rect& actual, const engine::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
    EXPECT_NEAR(actual.width, expected.width, 0.5f);
    EXPECT_NEAR(actual.height, expected.height, 0.5f);
  }
};

TEST_F(AdViews, ABannerIsA320By50DpStripAtTheBottomOfTheSafeAreaOnceLoaded) {
  client().CreateBanner("house_banner", AdViewPosition::BottomCenter);
  AdView* view = client().View("house_banner");
  ASSERT_NE(view, nullptr);
  // The view exists as soon as it is created but stays invisible until its creative has loaded.
  EXPECT_FALSE(view->Visible()) << "drawn before its creative loaded";
  Seconds(0.6f);
  ASSERT_TRUE(view->Visible());
  EXPECT_EQ(Heard("load"), Strings{"loaded house_banner"});
  // At 3 px per dp, 320 x 50 dp is 960 x 150 px. Centred, it starts at (1080 - 960) / 2 = 60, and
  // its lower edge rests on the safe area at y = 60.
  ExpectNear(ScreenRect(*view->Creative()), {(1080 - 960) / 2.0f, 60, 960, 150});

  // An adaptive banner takes the full safe width, 1080 / 3 = 360 dp. PlacedDp() counts y downwards
  // from the top of the safe area, so the bottom strip is at 590 - 50 = 540, while ScreenRect
  // counts upwards in pixels.
  client().SetBannerExtraParameter("house_banner", "adaptive_banner", "true");
  Frames(1);
  ExpectNear(view->PlacedDp(), {0, 590 - 50, 360, 50});
  ExpectNear(ScreenRect(view->gameObject()), {0, 60, 1080, 150});

  // Hiding and showing act inside the call; no frame is needed before the creative switches.
  client().HideBanner("house_banner");
  EXPECT_FALSE(view->Visible());
  EXPECT_FALSE(view->Creative()->activeInHierarchy());
  client().ShowBanner("house_banner");
  EXPECT_TRUE(view->Creative()->activeInHierarchy());
}

TEST_F(AdViews, ABannerCreatedAtTheTopStandsUnderTheNotch) {
  client().CreateBanner("house_banner", AdViewPosition::TopCenter);
  Seconds(0.6f);
  // The lower edge is at 1920 - 90 - 150 = 1680, so the strip's upper edge touches the notch line
  // at 1830.
  ExpectNear(ScreenRect(*client().View("house_banner")->Creative()), {60, 1920 - 90 - 150, 960, 150});
}

TEST_F(AdViews, AMediumRectangleSitsAtItsNamedPositionOrAtAnOffsetInDp) {
  client().CreateMRec("house_mrec", AdViewPosition::Centered);
  Seconds(0.6f);
  AdView* view = client().View("house_mrec");
  ASSERT_TRUE(view && view->Visible());
  // The safe area is 360 x 590 dp.
  ExpectNear(view->PlacedDp(), {30, 170, 300, 250});
  // A 300 x 250 dp rectangle centred in 360 x 590 dp is at (30, 170). In pixels its lower edge is
  // 1830 - 510 - 750 = 570.
  ExpectNear(ScreenRect(*view->Creative()), {90, 1830 - 170 * 3 - 750, 900, 750});

  // The offset is taken from the top left of the safe area, not of the screen: 1830 - 210 - 750 =
  // 870 for the lower edge.
  client().UpdateMRecPosition("house_mrec", engine::Vector2{30, 70});
  Frames(1);
  ExpectNear(ScreenRect(*view->Creative()), {90, 1830 - 70 * 3 - 750, 900, 750});
  client().UpdateMRecPosition("house_mrec", AdViewPosition::BottomCenter);
  Frames(1);
  // Back at a named position the offset no longer counts: y = 590 - 250 = 340.
  ExpectNear(view->PlacedDp(), {30, 340, 300, 250});
}

TEST_F(AdViews, EachCreativePaysOneImpressionOnceItHasBeenOnScreenLongEnough) {
  client().CreateBanner("house_banner", AdViewPosition::BottomCenter);
  // Hidden before it loads, so the second that follows covers the load and still must not bring an
  // impression.
  client().HideBanner("house_banner");
  Seconds(1);
  EXPECT_TRUE(Heard("revenue").empty()) << "a hidden banner paid";

  client().ShowBanner("house_banner");
  Frames(2);
  client().HideBanner("house_banner");  // sooner than the latency
  Seconds(0.5f);
  EXPECT_TRUE(Heard("revenue").empty());

  client().ShowBanner("house_banner");
  // This showing is long enough to pay. Hiding and showing the same creative again afterwards must
  // not pay twice.
  Seconds(0.5f);
  client().HideBanner("house_banner");
  client().ShowBanner("house_banner");
  Seconds(0.5f);
  EXPECT_EQ(Heard("revenue"), Strings{"revenue house_banner BANNER Velquor House Ads"});

  // A new creative (the banner made again) pays again.
  client().CreateBanner("house_banner", AdViewPosition::BottomCenter);
  Seconds(1);
  EXPECT_EQ(Heard("revenue").size(), 2u);
}

TEST_F(AdViews, MakingAViewAgainReplacesItAndDropsTheLoadOfTheOldOne) {
  client().CreateMRec("house_mrec", AdViewPosition::Centered);
  AdView* first = client().View("house_mrec");
  // The first load is still under way here. If it survived the replacement, a second "loaded"
  // would be heard.
  Seconds(0.2f);
  client().CreateMRec("house_mrec", AdViewPosition::TopCenter);
  Seconds(1);
  EXPECT_EQ(heard, (Strings{"loaded house_mrec", "revenue house_mrec MREC Velquor House Ads"}));
  AdView* second = client().View("house_mrec");
  ASSERT_NE(second, nullptr);
  // The old pointer is only compared, never followed, because its view has been replaced.
  EXPECT_NE(second, first);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<AdView>().size(), 1u);
  ExpectNear(second->PlacedDp(), {30, 0, 300, 250});
}

TEST_F(AdViews, ClicksAreHeardOnlyOnAShownCreative) {
  client().CreateBanner("house_banner", AdViewPosition::BottomCenter);
  client().CreateMRec("house_mrec", AdViewPosition::Centered);
  AdView* banner = client().View("house_banner");
  AdView* mrec = client().View("house_mrec");
  banner->PressAdvert();  // not loaded yet
  Seconds(0.6f);
  banner->PressAdvert();
  mrec->PressAdvert();
  // The press just before this still counts although the rectangle is hidden in the same frame.
  // The press after it does not, like the one made before loading.
  client().HideMRec("house_mrec");
  mrec->PressAdvert();
  Seconds(0.2f);
  EXPECT_EQ(Heard("clicked"), (Strings{"clicked house_banner", "clicked house_mrec"}));
}

}  // namespace
}  // namespace platform_test
