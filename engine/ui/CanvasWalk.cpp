/*
 * Visits a canvas's graphics parent before child, passing the masks in force. One vector serves as
 * a stack for the whole walk, so a visitor must read it during the call and not keep the
 * reference.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// Asked of children only, so a canvas that overrides sorting still draws its own tree. A disabled
// nested canvas doesn't count, and its graphics stay with the outer one.
bool SortsOnItsOwn(const GameObject& g) {
  const Canvas* c = g.GetComponent<Canvas>();
  return c && c->enabled() && c->overrideSorting();
}

void Walk(const GameObject& g, std::vector<const RectMask2D*>& masks, const GraphicVisitor& visit) {
  const auto* mask = g.GetComponent<RectMask2D>();
  const bool masking = mask && mask->enabled();
  // Pushed before the object's own graphics, so the mask clips those too; the pop after the
  // children keeps it off siblings.
  if (masking) masks.push_back(mask);
  for (const auto& c : g.components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(c.get());
    if (graphic && graphic->enabled() && !graphic->destroyed()) visit(*graphic, masks);
  }
  for (int i = 0; i < g.childCount(); ++i) {
    const GameObject& child = *g.GetChild(i);
    if (child.activeSelf() && !SortsOnItsOwn(child)) Walk(child, masks, visit);
  }
  if (masking) masks.pop_back();
}

}  // namespace

void ForEachGraphic(const Canvas& canvas, const GraphicVisitor& visit) {
  if (!canvas.gameObject().activeInHierarchy()) return;
  std::vector<const RectMask2D*> masks;
  Walk(canvas.gameObject(), masks, visit);
}

}  // namespace engine
