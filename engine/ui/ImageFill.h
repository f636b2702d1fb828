#pragma once
// The part of a filled image that shows, in fractions of its rectangle
// ((0, 0) bottom-left), as a fan around the first point.
#include <vector>

#include "engine/ui/Image.h"

namespace engine {

std::vector<Vector2> FillPolygon(Image::FillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine
