#pragma once
// The persisted orientation ("orientation": "Portrait" or "Landscape",
// default Portrait) and the ratios of the reference screen shapes in it.
#include "framework/core/KitOrientation.h"
#include "framework/core/KitSize.h"

namespace KIT {

class KitSizeConverted {
 public:
  // Read from the store on every call.
  static KitOrientation Orientation();
  // Written through and flushed.
  static void SetOrientation(KitOrientation value);

  // Width over height of the shape in the stored orientation: long / short
  // in Portrait, short / long in Landscape, as 32-bit floats. A value outside
  // 0 to 7 gives 1.
  static float GetRatio(KitSize size);
};

}  // namespace KIT
