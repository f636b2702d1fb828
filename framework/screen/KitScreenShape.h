#pragma once
// How the screen-adaptation components pick their entry: each entry names a
// reference screen shape (KitSize); the one whose ratio lies nearest to the
// screen's height over its width wins, the earlier one on a tie. A screen
// without a size (a minimised window, 0 in either direction) picks nothing,
// so the scene keeps what it had.
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Screen.h"
#include "framework/core/KitSizeConverted.h"

namespace KIT {

// The chosen entry of `allData` (records with a `screen` member), or none.
template <class Data>
const Data* NearestScreenShape(const std::vector<Data>& allData) {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  if (width <= 0 || height <= 0) return nullptr;
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  float best = std::numeric_limits<float>::max();
  const Data* chosen = nullptr;
  for (const Data& entry : allData) {
    const float distance = std::abs(KitSizeConverted::GetRatio(entry.screen) - ratio);
    if (distance < best) {
      best = distance;
      chosen = &entry;
    }
  }
  return chosen;
}

}  // namespace KIT
