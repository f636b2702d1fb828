#pragma once
// Property tweens: each moves one value of a scene object from where it is
// when the tween first moves to `to` in `duration` seconds (OutQuad unless
// eased otherwise), and ends, without callbacks, once the object is gone.
// The axis forms (MoveX, AnchorPosY, ...) change one component and leave
// the others to whatever else moves them.
#include "engine/core/Math.h"
#include "engine/tween/Motion.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace engine::glide {

// World position.
Motion Move(Transform& transform, Vector3 to, float duration);
Motion MoveX(Transform& transform, float to, float duration);
Motion MoveY(Transform& transform, float to, float duration);
// Local position.
Motion LocalMove(Transform& transform, Vector3 to, float duration);
// Local scale, on all three axes or to one factor.
Motion Scale(Transform& transform, Vector3 to, float duration);
Motion Scale(Transform& transform, float to, float duration);

// An interface rectangle's anchored position.
Motion AnchorPos(RectTransform& rect, Vector2 to, float duration);
Motion AnchorPosX(RectTransform& rect, float to, float duration);
Motion AnchorPosY(RectTransform& rect, float to, float duration);

// Colour, or alpha only, of an interface graphic (image, text) or a sprite.
Motion Tint(Graphic& graphic, Color to, float duration);
Motion Tint(SpriteRenderer& renderer, Color to, float duration);
Motion Fade(Graphic& graphic, float alpha, float duration);
Motion Fade(SpriteRenderer& renderer, float alpha, float duration);

// The fill amount of a filled image.
Motion Fill(Image& image, float amount, float duration);

}  // namespace engine::glide
