/*
 * Covers the path of a safe-area setting from text to rectangle: parsing four numbers, reading
 * them from an environment variable, and fitting the result to a screen. A missing or refused
 * setting travels as an empty optional, which the fitting step turns into the full screen.
 */
#include "engine/backend/SafeAreaSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "RuntimeFixture.h"

using engine::Rect;

namespace {

TEST(SafeAreaSetting, ReadsFourPixelValuesAndRefusesAnythingElse) {
  // Spaces around a number are accepted. A wrong count of numbers, a negative offset, a zero
  // width, a trailing comma or unit, and values that are not finite each refuse the text as a
  // whole.
  const struct {
    const char* text;
    std::optional<Rect> area;
  } cases[] = {
      {"0,90,1080,2160", Rect{0, 90, 1080, 2160}},
      {" 12.5 , 0,1000 ,1800 ", Rect{12.5f, 0, 1000, 1800}},
      {"0,90,1080", std::nullopt},
      {"0,90,1080,2160,5", std::nullopt},
      {"0,-90,1080,2160", std::nullopt},
      {"0,90,0,2160", std::nullopt},
      {"0,90,1080,", std::nullopt},
      {"0,90,1080,2160px", std::nullopt},
      {"0,90,1080,inf", std::nullopt},
      {"nan,0,10,10", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::ParseSafeArea(c.text), c.area) << '"' << c.text << '"';
}

TEST(SafeAreaSetting, IsClippedToTheScreenAndIsTheWholeScreenWhenUnset) {
  EXPECT_EQ(engine::SafeAreaFor(std::nullopt, 1080, 2340), (Rect{0, 0, 1080, 2340}));
  EXPECT_EQ(engine::SafeAreaFor(Rect{0, 90, 1080, 2160}, 1080, 2340), (Rect{0, 90, 1080, 2160}));
  // A window made smaller than the setting keeps what still fits.
  EXPECT_EQ(engine::SafeAreaFor(Rect{0, 90, 1080, 2160}, 540, 1170), (Rect{0, 90, 540, 1080}));
  // With no screen the offset is clipped too, so y is 0 and not 90.
  EXPECT_EQ(engine::SafeAreaFor(Rect{0, 90, 1080, 2160}, 0, 0), (Rect{0, 0, 0, 0}));
}

class SafeAreaEnvironment : public testing_support::RuntimeTest {
 protected:
  void TearDown() override {
    // The variable belongs to the whole process, so it is removed here lest a later test read it.
    unsetenv(engine::SAFE_AREA_VARIABLE);
    RuntimeTest::TearDown();
  }
};

TEST_F(SafeAreaEnvironment, MalformedTextIsLoggedAndIgnored) {
  setenv(engine::SAFE_AREA_VARIABLE, "top=90", 1);
  EXPECT_EQ(engine::SafeAreaFromEnvironment(), std::nullopt);
  EXPECT_TRUE(Logged("MF_SAFE_AREA should be \"x,y,w,h\""));
  setenv(engine::SAFE_AREA_VARIABLE, "0,90,1080,2160", 1);
  EXPECT_EQ(engine::SafeAreaFromEnvironment(), (Rect{0, 90, 1080, 2160}));
}

}  // namespace
