#pragma once
// The orientation the game is played in.
#include <array>

#include "framework/core/EnumNames.h"

namespace KIT {

enum class KitOrientation { Landscape = 0, Portrait = 1 };

template <>
struct EnumNames<KitOrientation> {
  static constexpr std::array<EnumName<KitOrientation>, 2> members{{
      {KitOrientation::Landscape, "Landscape"},
      {KitOrientation::Portrait, "Portrait"},
  }};
};

}  // namespace KIT
