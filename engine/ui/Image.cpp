/*
 * Sizes and draws a sprite element: its polygon is either the full rectangle or what FillPolygon
 * leaves of it, and Graphic turns that into a draw command.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// At 200 pixels per unit the factor is 2, so a sprite 64 pixels wide takes 32 canvas units.
float SpritePixelsPerCanvasUnit(const Sprite& sprite) { return sprite.pixelsPerUnit / 100.0f; }

}  // namespace

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  const float k = SpritePixelsPerCanvasUnit(*sprite_);
  // Must hold for the size delta to mean the full size; spread anchors would add their own
  // distance to it.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta({sprite_->rect.width / k, sprite_->rect.height / k});
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect.width / SpritePixelsPerCanvasUnit(*sprite_) : 0; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect.height / SpritePixelsPerCanvasUnit(*sprite_) : 0; }

std::vector<Vector2> Image::VisiblePolygon() const {
  if (type_ == Type::Simple) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  return FillPolygon(fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
}

void Image::AppendDraws(const UiDrawContext& context, DrawList& out) const {
  if (color().a <= 0) return;
  AppendPolygon(context, VisiblePolygon(), sprite_, out);
}

}  // namespace engine
