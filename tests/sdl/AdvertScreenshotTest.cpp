// The house adverts over the main board, drawn through the offscreen surface
// on a 1080 x 1920 screen at 440 dpi whose safe area leaves a 90 px notch at
// the top and 48 px at the bottom: an interstitial, a rewarded advert
// counting down to its reward, the board with the banner, and the medium
// rectangle at each of its positions. Each picture is kept as an artifact
// (advert_*.png). Checks that the advert is drawn over the whole board, that
// it carries the "Advert" mark, and that the banner and the medium rectangle
// cover the screen rectangle that their place in the safe area gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Artifacts.h"
#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/board/MainBoard.h"
#include "content/services/AdvertServices.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameData.h"
#include "platform/AdView.h"
#include "platform/FullscreenAdvert.h"
#include "platform/MediationClient.h"
#include "platform/ServiceSettings.h"
#include "services/sdk/CustomMRECPosition.h"

namespace {

using namespace engine;
using GameData = KIT::Template::Scripts::GameData;
using LevelCellData = GameData::LevelCellData;
using VelquorSDK::CustomMRECPosition;

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = 1.0f / 60;
// Measured from the bottom-left corner: the area starts at 48 and ends at 1830, which leaves the
// 90 px of the notch above it.
const Rect kSafeArea{0, 48, 1080, 1920 - 48 - 90};

using testing_support::ArtifactsDir;

// Sums the red, green and blue differences, so the result runs from 0 to 3 for channels between 0
// and 1; alpha is left out.
float Difference(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Compares only the start of the path, so a sprite whose path continues after the prefix matches
// too.
bool DrawsSprite(const DrawList& list, const std::string& prefix) {
  return std::any_of(list.commands.begin(), list.commands.end(), [&](const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Shape && c.sprite && c.sprite->path.rfind(prefix, 0) == 0;
  });
}

// The whole string must match: looking for "4" does not accept "14" or a sentence that contains a
// 4.
bool DrawsText(const DrawList& list, const std::string& text) {
  return std::any_of(list.commands.begin(), list.commands.end(),
                     [&](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Text && c.text == text; });
}

class AdvertScreenshots : public testing_support::RuntimeTest {
 protected:
  // The order matters: the screen and its safe area are set before anything is laid out, the
  // configs and game data are loaded before the board is built, and the adverts start only once
  // the board reports ready. A failed ASSERT here ends the set-up and the test body does not run.
  void SetUp() override {
    RuntimeTest::SetUp();
    // A fixed seed keeps random choices the same from run to run, so the pictures can be compared.
    Random::InitState(11);
    Screen::SetResolution(kWidth, kHeight);
    Screen::SetDpi(440);
    Screen::SetSafeArea(kSafeArea);
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));
    GameData::Load();
    GameData::Instance()->level = 12;
    GameData::Instance()->characters = {LevelCellData(0, 2, 103), LevelCellData(2, 2, 105), LevelCellData(4, 2, 102),
                                        LevelCellData(1, 0, 4),   LevelCellData(3, 0, 6)};
    board = Content::BuildMainBoard();
    Step();
    bool ready = false;
    board.manager->OnInitLevel.Add([&ready] { ready = true; });
    board.manager->Init();
    // Waits at most 60 frames, one second of game time, so a board that never gets ready fails the
    // test and does not hang it.
    for (int i = 0; i < 60 && !ready; ++i) Step();
    ASSERT_TRUE(ready);

    auto& m = platform::ServiceSettings::Current().mediation;
    m.units.clear();  // every house unit fills
    ads = Content::BuildMediationManager();
    ads->Init();
    Seconds(2);
    ASSERT_TRUE(ads->IsRewardedAvailable());
    // Recorded after the adverts are initialised but before one is shown; ChangedShare measures
    // every picture against this moment.
    boardOnly = DrawListBuilder::Build();
  }

  static void Step() { Runtime::Current().Step(kFrame); }
  static void Seconds(float s) {
    // Rounding matters because the quotient of two floats can fall just below a whole number, and
    // truncating would lose a frame. For example, 0.3 s gives 18 steps.
    for (int i = 0; i < static_cast<int>(std::lround(s / kFrame)); ++i) Step();
  }

  // Draws the frame now and keeps it under `name`.
  std::unique_ptr<SdlOffscreen> Shoot(const std::string& name, DrawList& list) {
    // The caller gets the same list that is drawn, so its checks on sprites and texts describe
    // exactly the saved picture.
    list = DrawListBuilder::Build();
    auto surface = std::make_unique<SdlOffscreen>(kWidth, kHeight);
    // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void.
    EXPECT_TRUE(surface->ok());
    surface->Draw(list);
    const auto png = ArtifactsDir() / name;
    EXPECT_TRUE(surface->SavePng(png));
    return surface;
  }

  // The share of the pixels of a raster rectangle that differ from the
  // board drawn alone.
  double ChangedShare(const SdlOffscreen& surface, const Rect& raster) {
    // Drawn on first use and kept for the rest of the test, so the four medium rectangle pictures
    // share one bare board.
    if (!bareBoard) {
      bareBoard = std::make_unique<SdlOffscreen>(kWidth, kHeight);
      bareBoard->Draw(boardOnly);
    }
    const SdlOffscreen& bare = *bareBoard;
    int changed = 0, total = 0;
    // Samples every sixth pixel each way and stays 2 px inside the edges, where blending or
    // rounding could blur the result. The full screen gives 180 x 320 = 57600 samples.
    for (int y = static_cast<int>(raster.y) + 2; y < static_cast<int>(raster.y + raster.height) - 2; y += 6) {
      for (int x = static_cast<int>(raster.x) + 2; x < static_cast<int>(raster.x + raster.width) - 2; x += 6) {
        ++total;
        changed += Difference(surface.PixelAt(x, y), bare.PixelAt(x, y)) > 0.08f;
      }
    }
    // A rectangle too small to hold a sample counts as unchanged, which also avoids dividing by
    // zero.
    return total ? static_cast<double>(changed) / total : 0;
  }

  // An element's rectangle in raster pixels (from the top-left corner).
  static Rect Raster(const GameObject& object) {
    Vector3 c[4];
    // The corners come with y pointing up, c[0] at the bottom left and c[2] at the top right, so
    // the raster's top is the screen height minus c[2].y. The const_cast only serves the lookup;
    // the object is just read.
    RectTransform::Of(const_cast<GameObject&>(object))->GetWorldCorners(c);
    return {c[0].x, kHeight - c[2].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }

  // Where a place in the safe area (dp from its top-left corner) is drawn.
  static Rect RasterOfPlace(const Rect& dp) {
    // One dp is 440 / 160 = 2.75 px here, and the safe area's top lies at raster row 1920 - 1830 =
    // 90.
    const float k = 440.0f / 160;
    const float top = kHeight - (kSafeArea.y + kSafeArea.height);
    return {kSafeArea.x + dp.x * k, top + dp.y * k, dp.width * k, dp.height * k};
  }

  // Allows one pixel each way, as places in dp often fall on fractions of a pixel.
  static void ExpectCovers(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1);
    EXPECT_NEAR(actual.y, expected.y, 1);
    EXPECT_NEAR(actual.width, expected.width, 1);
    EXPECT_NEAR(actual.height, expected.height, 1);
  }

  static platform::MediationClient& client() { return platform::MediationClient::Instance(); }

  Content::MainBoard board;
  VelquorSDK::MediationManager* ads = nullptr;
  DrawList boardOnly;
  std::unique_ptr<SdlOffscreen> bareBoard;
};

TEST_F(AdvertScreenshots, AnInterstitialCoversTheBoard) {
  ads->ShowInterstitials(true, nullptr);
  platform::FullscreenAdvert* advert = client().Showing();
  ASSERT_NE(advert, nullptr);
  // The countdown depends on the time since the advert opened, so changing this wait also changes
  // the "4" expected below.
  Seconds(1.5f);
  DrawList list;
  auto surface = Shoot("advert_interstitial.png", list);
  EXPECT_TRUE(DrawsSprite(list, "Sprites/Ads/house_interstitial"));
  EXPECT_TRUE(DrawsText(list, "Advert"));
  EXPECT_TRUE(DrawsText(list, "MERGE FIGHT"));
  EXPECT_EQ(advert->CountdownText(), "4");
  EXPECT_TRUE(DrawsText(list, "4"));
  // Asks for 0.9 and not for all, since an advert pixel may happen to match the board's colour.
  EXPECT_GT(ChangedShare(*surface, {0, 0, kWidth, kHeight}), 0.9) << "the board shows through the advert";
  const Rect creative = Raster(*advert->Creative());
  EXPECT_GE(creative.y, 90 - 1) << "under the notch";
  EXPECT_LE(creative.y + creative.height, kHeight - 48 + 1);
}

TEST_F(AdvertScreenshots, ARewardedAdvertCountsDownToItsReward) {
  // The callback is empty because the test stops before the reward is due.
  ads->ShowRewarded([](bool) {});
  platform::FullscreenAdvert* advert = client().Showing();
  ASSERT_NE(advert, nullptr);
  // With 11 s left after these 4, the status line and the separate number must both show 11, and
  // the reward must still be held back.
  Seconds(4);
  DrawList list;
  auto surface = Shoot("advert_rewarded.png", list);
  EXPECT_TRUE(DrawsSprite(list, "Sprites/Ads/house_rewarded"));
  EXPECT_TRUE(DrawsSprite(list, "Sprites/Ads/ad_close")) << "the close button is up";
  EXPECT_TRUE(DrawsText(list, "Advert"));
  EXPECT_EQ(advert->StatusText(), "Reward in 11 s");
  EXPECT_TRUE(DrawsText(list, "Reward in 11 s"));
  EXPECT_TRUE(DrawsText(list, "11"));
  EXPECT_FALSE(advert->RewardGranted());
}

TEST_F(AdvertScreenshots, TheBoardWithTheBannerUnderIt) {
  ads->ShowBanner(true);
  Seconds(0.5f);
  platform::AdView* banner = client().View("house_banner");
  // Fatal, because the view is dereferenced below and a null one would crash the test.
  ASSERT_TRUE(banner && banner->Visible());
  DrawList list;
  auto surface = Shoot("advert_banner.png", list);
  EXPECT_TRUE(DrawsSprite(list, "Sprites/Ads/house_banner"));
  EXPECT_TRUE(DrawsText(list, "Advert"));
  const Rect creative = Raster(*banner->Creative());
  const float k = 440.0f / 160, widthDp = kSafeArea.width / k, heightDp = kSafeArea.height / k;
  // Centred on the safe area's bottom edge: 392.7 x 648 dp puts the 320 x 50 creative at (36.4,
  // 598), which is raster x 100, y 1734.5, 880 px wide and 137.5 px high. Its lower edge meets row
  // 1872, just above the bottom inset.
  ExpectCovers(creative, RasterOfPlace({(widthDp - 320) / 2, heightDp - 50, 320, 50}));
  EXPECT_GT(ChangedShare(*surface, creative), 0.9);
  // The adaptive strip spans the safe area's width.
  ExpectCovers(Raster(banner->gameObject()), {0, kHeight - 48 - 137.5f, kWidth, 137.5f});
}

TEST_F(AdvertScreenshots, TheMediumRectangleAtEachOfItsPositions) {
  struct Case {
    CustomMRECPosition position;
    const char* file;
  };
  const Case cases[] = {{CustomMRECPosition::Center, "advert_mrec_center.png"},
                        {CustomMRECPosition::CenterUp, "advert_mrec_center_up.png"},
                        {CustomMRECPosition::CenterDown, "advert_mrec_center_down.png"},
                        {CustomMRECPosition::BottomDown, "advert_mrec_bottom_down.png"}};
  // Shown once; the loop then moves the advert while it is up, so each pass also tests a change of
  // position.
  ads->ShowMrec(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ads->UpdateMrecPosition(c.position);
    // Gives the new position 18 frames to take effect before the view is looked up and drawn.
    Seconds(0.3f);
    platform::AdView* mrec = client().View("house_mrec");
    ASSERT_TRUE(mrec && mrec->Visible());
    DrawList list;
    auto surface = Shoot(c.file, list);
    EXPECT_TRUE(DrawsSprite(list, "Sprites/Ads/house_mrec"));
    const Rect creative = Raster(*mrec->Creative());
    // The expected place comes from the view itself, so this proves that drawing agrees with
    // placement. The two limits after it check separately that the result stays inside the safe
    // area.
    ExpectCovers(creative, RasterOfPlace(mrec->PlacedDp()));
    EXPECT_GE(creative.y, 90 - 1) << "under the notch";
    EXPECT_LE(creative.y + creative.height, kHeight - 48 + 1) << "below the safe area";
    EXPECT_GT(ChangedShare(*surface, creative), 0.85);
  }
}

}  // namespace
