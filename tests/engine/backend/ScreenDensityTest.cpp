/*
 * Checks a density worked out from the screen's shape alone: the shorter side counts as 411 dp
 * when the longer is at least 1.5 times as long, otherwise as 768 dp, and a screen without area
 * gives 0.
 */
#include "engine/backend/ScreenDensity.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenDensity, APhoneShapeIs411DpAcrossAndATabletShape768) {
  const struct {
    int width, height;
    float dpDensity;  // pixels per dp
  } cases[] = {
      {1080, 1920, 1080 / 411.0f}, {540, 960, 540 / 411.0f},  {720, 1280, 720 / 411.0f},
      {1080, 2400, 1080 / 411.0f}, {1440, 3200, 1440 / 411.0f},
      {1920, 1080, 1080 / 411.0f},  // turned
      {1000, 1500, 1000 / 411.0f},  // 3:2, the squarest phones
      {1536, 2048, 2},             {2048, 1536, 2}, {1000, 1499, 1000 / 768.0f},
  };
  for (const auto& c : cases) {
    // 160 dots per inch is one pixel per dp, so a density of 320 passes as 2.
    EXPECT_NEAR(engine::ScreenDensity(c.width, c.height) / 160, c.dpDensity, 1e-4) << c.width << "x" << c.height;
  }
  EXPECT_EQ(engine::ScreenDensity(0, 960), 0);
  EXPECT_EQ(engine::ScreenDensity(540, 0), 0);
}

}  // namespace
