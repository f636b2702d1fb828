/*
 * Finds the raster rectangle around a command's vertices by growing a box from the first one; with
 * no vertices the result is an empty rectangle at `origin`.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

Rect DrawCommand::Bounds() const {
  if (vertices.empty()) return Rect{origin.x, origin.y, 0, 0};
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (const auto& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
