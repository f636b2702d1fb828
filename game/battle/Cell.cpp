/*
 * Computes a cell's distance, text and hash, working in 64 bits where 32 would overflow.
 */
#include "game/battle/Cell.h"

#include <algorithm>
#include <cstdlib>

namespace Game::Battle {

int32_t Cell::Distance(const Cell& a, const Cell& b) {
  const int64_t dx = std::llabs(int64_t{a.x} - b.x);
  const int64_t dy = std::llabs(int64_t{a.y} - b.y);
  // Cells (1,2) and (4,3) differ by 3 and 1, so the distance is 3; larger gaps than int32 holds
  // are capped.
  return static_cast<int32_t>(std::min<int64_t>(std::max(dx, dy), INT32_MAX));
}

std::string Cell::ToString() const {
  std::string text = "[";
  text.append(std::to_string(x)).append(":").append(std::to_string(y));
  text.append(" - ").append(valid_ ? "True" : "False").append("]");
  return text;
}

std::size_t Cell::GetHashCode() const {
  const uint64_t packed = (uint64_t{static_cast<uint32_t>(x)} << 32) | static_cast<uint32_t>(y);
  return std::hash<uint64_t>{}(packed);
}

}  // namespace Game::Battle
