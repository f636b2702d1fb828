#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class ScreenFacts : public testing_support::RuntimeTest {};

TEST_F(ScreenFacts, EachRunStartsOnAPortraitPhoneScreen) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_FLOAT_EQ(Screen::dpi(), 440);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
  Screen::SetResolution(1080, 2400);
  Screen::SetSafeArea({0, 60, 1080, 2280});
  Screen::SetDpi(480);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 60, 1080, 2280}));
  // A new size drops a safe area that belonged to the old one.
  Screen::SetResolution(720, 1280);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
  Runtime::Reset();
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_FLOAT_EQ(Screen::dpi(), 440);
}

}  // namespace
