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

TEST_F(ScreenFacts, ChangesAreAnnouncedOnceEachAndOnlyWhenSomethingChanged) {
  int changes = 0;
  Screen::OnChanged().Add([&changes] { ++changes; });
  Screen::SetResolution(1080, 1920);  // as it was
  Screen::SetSafeArea({0, 0, 1080, 1920});
  EXPECT_EQ(changes, 0);
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(changes, 1);
  Screen::SetSafeArea({0, 90, 1080, 2160});
  EXPECT_EQ(changes, 2);
  // The same size with a notch still drops the notch.
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 2340}));
  Screen::SetResolution(0, 0);  // minimised
  EXPECT_EQ(changes, 4);
}

}  // namespace
