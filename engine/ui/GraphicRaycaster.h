#pragma once
// Finds the graphics of its canvas under a screen point: those that are
// raycast targets, whose rectangle holds the point, and that no rect mask
// above them cuts away. Sits on the canvas's object; a nested canvas that
// sorts on its own needs its own raycaster.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;
class PointerEventData;

class GraphicRaycaster : public Component {
 public:
  // Appends the hits, topmost first.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results, int canvasIndex = 0) const;
  Canvas* canvas() const;
  Camera* eventCamera() const;
};

}  // namespace engine
