#pragma once
// Draws a sprite at its object's place in the world: the sprite's pivot on
// the object's position, its pixel size at the sprite's pixels per unit,
// turned and scaled by the object's transform, tinted by `color`, mirrored by
// flipX / flipY about the pivot, and cut to the "_FillAmount" fraction from
// its left edge.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  void AppendDraws(const Camera* camera, DrawList& out) const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
