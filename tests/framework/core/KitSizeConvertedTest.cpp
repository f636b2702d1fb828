/*
 * Tests the conversion of a screen shape into an aspect ratio, which depends on the orientation
 * held in the preference store. The orientation is set first, through the setter or directly in
 * the store, and the ratio is read afterwards.
 */
#include "framework/core/KitSizeConverted.h"

#include <gtest/gtest.h>

#include "PreferenceFixture.h"

using KIT::KitOrientation;
using KIT::KitSize;
using KIT::KitSizeConverted;

namespace {

class SizeRatios : public core_test::PreferenceTest {};

TEST_F(SizeRatios, RatioOfEveryShapeInBothOrientations) {
  struct Case {
    KitSize size;
    float portrait;
    float landscape;
  };
  // Portrait divides the long side by the short one and landscape does the reverse: 2160x1080
  // gives 2160 / 1080 = 2 and 1080 / 2160 = 0.5.
  const Case cases[] = {
      {KitSize::Size_2732x2048_4x3, 1.333984375f, 0.74963397f},
      {KitSize::Size_1920x1080_16x9, 1.7777778f, 0.5625f},
      {KitSize::Size_2160x1080_18x9, 2.0f, 0.5f},
      {KitSize::Size_2280x1080_19x9, 2.1111112f, 0.47368422f},
      {KitSize::Size_2400x1080_20x9, 2.2222223f, 0.45f},
      {KitSize::Size_2520x1080_21x9, 2.3333333f, 0.42857143f},
      {KitSize::Size_2640x1080_22x9, 2.4444444f, 0.4090909f},
      {KitSize::Size_2880x1080_24x9, 2.6666667f, 0.375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.size));
    // The orientation outlasts the call, so it is set before each reading instead of relying on
    // what the previous row left.
    KitSizeConverted::SetOrientation(KitOrientation::Portrait);
    EXPECT_FLOAT_EQ(KitSizeConverted::GetRatio(c.size), c.portrait);
    KitSizeConverted::SetOrientation(KitOrientation::Landscape);
    EXPECT_FLOAT_EQ(KitSizeConverted::GetRatio(c.size), c.landscape);
  }
}

TEST_F(SizeRatios, AValueOutsideTheTableGivesOne) {
  for (int value : {8, -1, 1000}) {
    EXPECT_EQ(KitSizeConverted::GetRatio(static_cast<KitSize>(value)), 1.0f) << value;
  }
}

TEST_F(SizeRatios, OrientationIsReadFromTheStoreWithPortraitAsDefault) {
  EXPECT_EQ(KitSizeConverted::Orientation(), KitOrientation::Portrait);
  // Written past the setter. The next ratio already uses it: 1080 / 1920 = 0.5625.
  engine::Preferences::SetString("orientation", "Landscape");
  EXPECT_EQ(KitSizeConverted::GetRatio(KitSize::Size_1920x1080_16x9), 0.5625f);
  KitSizeConverted::SetOrientation(KitOrientation::Portrait);
  // The entry is the member's name as text, not a number.
  EXPECT_EQ(Flushed()->GetString("orientation"), "Portrait");
}

}  // namespace
