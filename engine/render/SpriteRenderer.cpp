/*
 * Appends one textured quad for the sprite, or nothing without a camera, a sprite, some alpha or
 * some fill. The corners are set out in local units around the pivot, then mirrored, placed in the
 * world and projected to raster pixels.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {

void SpriteRenderer::AppendDraws(const Camera* camera, DrawList& out) const {
  if (!camera || !sprite_ || color_.a <= 0) return;
  const float fill = Clamp01(GetFloat("_FillAmount"));
  if (fill <= 0) return;
  const Sprite& s = *sprite_;
  const float ppu = s.pixelsPerUnit;
  const float x0 = -s.pivot.x / ppu, y0 = -s.pivot.y / ppu;
  // Only the right edge follows the fill, and u ends at the same fraction, so the picture is cut
  // and not squeezed: 200 pixels at 100 per unit and fill 0.25 cover 0.5 units with u from 0 to
  // 0.25.
  const float x1 = x0 + s.rect.width * fill / ppu, y1 = y0 + s.rect.height / ppu;
  const float fx = flipX_ ? -1.0f : 1.0f, fy = flipY_ ? -1.0f : 1.0f;
  const Affine toWorld = transform().localToWorldMatrix();
  const float screenH = static_cast<float>(Screen::height());
  auto raster = [&](float x, float y) {
    const Vector3 p = camera->WorldToScreenPoint(toWorld.MultiplyPoint({x * fx, y * fy, 0}));
    // Screen points have y up and raster pixels y down.
    return Vector2{p.x, screenH - p.y};
  };
  DrawCommand cmd;
  cmd.color = color_;
  cmd.sprite = sprite_;
  cmd.vertices = {
      {raster(x0, y0), {0, 1}},
      {raster(x1, y0), {fill, 1}},
      {raster(x1, y1), {fill, 0}},
      {raster(x0, y1), {0, 0}},
  };
  out.commands.push_back(std::move(cmd));
}

}  // namespace engine
