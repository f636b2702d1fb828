/*
 * Takes interface shapes from fractions of an element's rectangle to raster pixels. AppendPolygon
 * scales the points into the local rectangle, moves them to world space by the element's matrix,
 * then through ToRaster, and appends one draw command with the element's colour and the context's
 * clip. Hit tests work on the rectangle alone, not on the drawn polygon.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Vector2 UiDrawContext::ToRaster(Vector3 world) const {
  const Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, world);
  // Raster rows count down from the top: with a screen height of 1080, y 100 becomes 980.
  return {s.x, static_cast<float>(screenHeight) - s.y};
}

float UiDrawContext::PixelScale(const RectTransform& rect) const {
  const Affine m = rect.transform().localToWorldMatrix();
  const Vector2 a = ToRaster(m.MultiplyPoint({0, 0, 0}));
  const Vector2 b = ToRaster(m.MultiplyPoint({1, 0, 0}));
  return Vector2::Distance(a, b);
}

RectTransform& Graphic::rectTransform() const { return *RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

// Called for its effect: it adds the RectTransform when the object has none.
void Graphic::Awake() { RectTransform::Of(gameObject()); }

bool Graphic::Raycast(Vector2 screen, const Camera* camera) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screen, camera);
}

void Graphic::AppendPolygon(const UiDrawContext& context, const std::vector<Vector2>& unit,
                            std::shared_ptr<const Sprite> sprite, DrawList& out) const {
  // Fewer than three points enclose no area; an empty fill polygon ends here.
  if (unit.size() < 3) return;
  const RectTransform& rt = rectTransform();
  const Rect r = rt.rect();
  const Affine m = rt.transform().localToWorldMatrix();
  DrawCommand cmd;
  cmd.color = color_;
  cmd.clip = context.clip;
  cmd.sprite = std::move(sprite);
  cmd.vertices.reserve(unit.size());
  for (const Vector2& u : unit) {
    const Vector3 world = m.MultiplyPoint({r.x + u.x * r.width, r.y + u.y * r.height, 0});
    // The texture's v runs downward, so the bottom edge (u.y 0) takes v 1.
    cmd.vertices.push_back(DrawVertex{context.ToRaster(world), {u.x, 1 - u.y}});
  }
  out.commands.push_back(std::move(cmd));
}

}  // namespace engine
