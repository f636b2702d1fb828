/*
 * Collects the graphics of one canvas that a screen point hits, and defines the order between hits
 * of different canvases. Raycast walks the canvas, filters by target flag, shape and masks, and
 * stamps the survivors with the sorting keys that RaycastAbove later compares.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// The first key that differs decides: overlay, layer, order, canvas index, then depth. Equal hits
// give false both ways, as a sort's comparison must.
bool RaycastAbove(const RaycastResult& a, const RaycastResult& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
  return a.depth > b.depth;
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* c = canvas();
  return c ? c->viewCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results,
                               int canvasIndex) const {
  const Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  const Camera* camera = c->viewCamera();
  const Vector2 point = eventData.position;
  std::vector<RaycastResult> hits;
  int depth = 0;
  ForEachGraphic(*c, [&](const Graphic& graphic, const std::vector<const RectMask2D*>& masks) {
    // Counted before the filters, so depth is the graphic's place in the walk whether or not the
    // ones before it were hit.
    ++depth;
    if (!graphic.raycastTarget() || !graphic.Raycast(point, camera)) return;
    for (const RectMask2D* mask : masks) {
      // One mask that excludes the point is enough to drop the graphic; the return leaves only
      // this callback, and the walk goes on.
      if (!mask->IsRaycastLocationValid(point, camera)) return;
    }
    RaycastResult hit;
    hit.gameObject = Ref<GameObject>(&graphic.gameObject());
    hit.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster*>(this));
    hit.overlay = camera == nullptr;
    hit.sortingLayer = c->sortingLayerValue();
    hit.sortingOrder = c->sortingOrder();
    hit.canvasIndex = canvasIndex;
    hit.depth = depth;
    hit.screenPosition = point;
    hit.worldPosition = RectTransformUtility::ScreenToWorldPoint(camera, point);
    hits.push_back(hit);
  });
  // Sorts only this canvas's hits, on depth alone because they share the other keys; what results
  // already held stays in place.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
  results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
