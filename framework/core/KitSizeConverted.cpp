/*
 * Turns a reference screen shape into a ratio by using its enum number as an index into a table of
 * sides, then dividing them in the order the stored orientation selects.
 */
#include "framework/core/KitSizeConverted.h"

#include <array>

#include "engine/core/Runtime.h"
#include "framework/core/KitEnum.h"

namespace KIT {
namespace {

struct Side {
  int longSide;
  int shortSide;
};

// Rows must stay in the order of the KitSize values; a swapped row would silently give another
// shape's ratio.
constexpr std::array<Side, 8> kSizes{{
    {2732, 2048},
    {1920, 1080},
    {2160, 1080},
    {2280, 1080},
    {2400, 1080},
    {2520, 1080},
    {2640, 1080},
    {2880, 1080},
}};

struct OrientationState {
  KitEnum<KitOrientation> orientation{"orientation", KitOrientation::Portrait};
};

KitEnum<KitOrientation>& Stored() { return engine::Runtime::Current().Global<OrientationState>().orientation; }

}  // namespace

KitOrientation KitSizeConverted::Orientation() { return Stored().Get(); }

void KitSizeConverted::SetOrientation(KitOrientation value) { Stored().Set(value); }

float KitSizeConverted::GetRatio(KitSize size) {
  const auto index = static_cast<int32_t>(size);
  // A cast can put any int32_t into the enum, so the index is checked before it reaches the table.
  if (index < 0 || index >= static_cast<int32_t>(kSizes.size())) return 1.0f;
  // Converted before dividing, because 1920 / 1080 in integers would give 1 instead of about 1.78.
  const float longSide = static_cast<float>(kSizes[index].longSide);
  const float shortSide = static_cast<float>(kSizes[index].shortSide);
  return Orientation() == KitOrientation::Portrait ? longSide / shortSide : shortSide / longSide;
}

}  // namespace KIT
