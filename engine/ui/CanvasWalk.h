#pragma once
// The graphics a canvas draws, in drawing order (the hierarchy, depth
// first), each with the rect masks that clip it. Inactive objects, disabled
// graphics and nested canvases that sort on their own are left out.
#include <functional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectMask2D;

using GraphicVisitor = std::function<void(const Graphic& graphic, const std::vector<const RectMask2D*>& masks)>;

void ForEachGraphic(const Canvas& canvas, const GraphicVisitor& visit);

}  // namespace engine
