#pragma once
// One interface element under a screen point, with what orders it among the
// others: its canvas (overlay or not, sorting layer and order, place in the
// scene) and its place in the canvas's drawing order (depth).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GraphicRaycaster;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<GraphicRaycaster> module;
  bool overlay = false;
  int sortingLayer = 0;
  int sortingOrder = 0;
  int canvasIndex = 0;  // place of the canvas's raycaster in the scene
  int depth = 0;        // drawing order within the canvas
  float distance = 0;
  Vector2 screenPosition;
  Vector3 worldPosition;

  bool isValid() const { return gameObject.alive() && module.alive(); }
  void Clear() { *this = RaycastResult{}; }
};

// True when `a` lies above `b`: overlay canvases first, then higher sorting
// layer, higher sorting order, later canvas, and last the graphic drawn later.
bool RaycastAbove(const RaycastResult& a, const RaycastResult& b);

}  // namespace engine
