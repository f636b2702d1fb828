#pragma once
// An interface picture: a sprite stretched over the element's rectangle
// (a plain rectangle of the colour without a sprite), tinted by the colour.
// A Filled image shows only fillAmount of itself: a band growing from one
// edge (Horizontal, Vertical) or a pie sweeping around the centre
// (Radial360), starting at fillOrigin. The pointer hits the whole rectangle
// whatever the fill.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // fillOrigin values of each method.
  enum class OriginHorizontal { Left, Right };
  enum class OriginVertical { Bottom, Top };
  enum class Origin360 { Bottom, Right, Top, Left };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // Sizes the rectangle to the sprite's pixels (at the canvas's 100 pixels
  // per unit) and pins its anchors together.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;
  void AppendDraws(const UiDrawContext& context, DrawList& out) const override;

  // The visible part in fractions of the rectangle, as a fan around its
  // first point; empty when nothing shows.
  std::vector<Vector2> VisiblePolygon() const;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
};

}  // namespace engine
