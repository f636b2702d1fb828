#pragma once
// The base of every visible interface element (images, texts): a colour, a
// rectangle (its object's RectTransform, added when missing), whether the
// pointer can hit it, and the shapes it draws. Graphics draw in the order of
// the hierarchy of their canvas: a later sibling (or a child) covers an
// earlier one.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Sprite;
struct DrawList;

// How the graphics of one canvas reach the screen.
struct UiDrawContext {
  const Camera* camera = nullptr;  // none: overlay
  int screenHeight = 0;
  std::optional<Rect> clip;        // raster pixels, from the rect masks above

  Vector2 ToRaster(Vector3 world) const;
  // Raster pixels per local unit of the element, along its x axis.
  float PixelScale(const RectTransform& rect) const;
};

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  RectTransform& rectTransform() const;
  // The nearest canvas up the hierarchy; none outside a canvas.
  Canvas* canvas() const;

  // The size this element would like in a layout group.
  virtual float preferredWidth() const { return 0; }
  virtual float preferredHeight() const { return 0; }

  // Whether the screen point falls on this element (its rectangle), whatever
  // raycastTarget says; the masks above it are tested by the raycaster.
  virtual bool Raycast(Vector2 screen, const Camera* camera) const;
  virtual void AppendDraws(const UiDrawContext& context, DrawList& out) const = 0;

 protected:
  void Awake() override;
  // A filled shape over a polygon given in fractions of the rectangle
  // ((0, 0) bottom-left, (1, 1) top-right), as a fan around its first point.
  void AppendPolygon(const UiDrawContext& context, const std::vector<Vector2>& unitPolygon,
                     std::shared_ptr<const Sprite> sprite, DrawList& out) const;

 private:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
