#pragma once
// The eight reference screen shapes that the screen adaptation compares the
// screen against; each is a long and a short side in pixels.
#include <cstdint>

namespace KIT {

enum class KitSize : int32_t {
  Size_2732x2048_4x3 = 0,
  Size_1920x1080_16x9 = 1,
  Size_2160x1080_18x9 = 2,
  Size_2280x1080_19x9 = 3,
  Size_2400x1080_20x9 = 4,
  Size_2520x1080_21x9 = 5,
  Size_2640x1080_22x9 = 6,
  Size_2880x1080_24x9 = 7,
};

}  // namespace KIT
