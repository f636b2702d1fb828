/*
 * Builds the motions that tween an object's position, scale, colour or fill, and holds the reads
 * and writes the player uses to carry them out. The public builders pick a channel, a mask and an
 * end value, and Tween packs these into a plan with an untyped target pointer and a link to the
 * object that owns it. As the motion runs, the player reads the start once through ReadProperty
 * and then calls WriteProperty on each move. Both cast the target back by channel, so channel and
 * pointer type must be chosen together.
 */
#include "engine/tween/Properties.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/MotionPlan.h"
#include "engine/tween/PropertyAccess.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::glide {

namespace detail {

namespace {

// A mask equal to this lets WriteProperty skip reading the current value back.
constexpr std::uint8_t FullMask(Channel c) {
  switch (c) {
    case Channel::Float:
    case Channel::ImageFill: return 0x1;
    case Channel::AnchoredPosition: return 0x3;
    case Channel::Position:
    case Channel::LocalPosition:
    case Channel::LocalScale: return 0x7;
    case Channel::GraphicColor:
    case Channel::SpriteColor: return 0xF;
  }
  return 0xF;
}

void Put(Vector3 v, float out[4]) {
  out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = 0;
}
void Put(Color c, float out[4]) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }
Vector3 AsVector(const float v[4]) { return {v[0], v[1], v[2]}; }
Color AsColor(const float v[4]) { return {v[0], v[1], v[2], v[3]}; }

}  // namespace

void ReadProperty(const Property& p, float out[4]) {
  switch (p.channel) {
    case Channel::Float: out[0] = p.from[0]; break;
    case Channel::Position: Put(static_cast<Transform*>(p.target)->position(), out); break;
    case Channel::LocalPosition: Put(static_cast<Transform*>(p.target)->localPosition(), out); break;
    case Channel::LocalScale: Put(static_cast<Transform*>(p.target)->localScale(), out); break;
    case Channel::AnchoredPosition:
      Put(Vector3(static_cast<RectTransform*>(p.target)->anchoredPosition()), out);
      break;
    case Channel::GraphicColor: Put(static_cast<Graphic*>(p.target)->color(), out); break;
    case Channel::SpriteColor: Put(static_cast<SpriteRenderer*>(p.target)->color(), out); break;
    case Channel::ImageFill: out[0] = static_cast<Image*>(p.target)->fillAmount(); break;
  }
}

void WriteProperty(const Property& p, const float value[4]) {
  float v[4] = {value[0], value[1], value[2], value[3]};
  // A partial mask takes the other components fresh from the target at each write, so a MoveX and
  // a MoveY can run side by side. With only x in the mask, position (1, 5, 2) and value (3, 0, 0)
  // give (3, 5, 2).
  if (p.mask != FullMask(p.channel)) {
    ReadProperty(p, v);
    for (int i = 0; i < 4; ++i) {
      if (p.mask & (1 << i)) v[i] = value[i];
    }
  }
  switch (p.channel) {
    // A Float has no target; Apply hands its value to the setter and does not come here.
    case Channel::Float: break;
    case Channel::Position: static_cast<Transform*>(p.target)->SetPosition(AsVector(v)); break;
    case Channel::LocalPosition: static_cast<Transform*>(p.target)->SetLocalPosition(AsVector(v)); break;
    case Channel::LocalScale: static_cast<Transform*>(p.target)->SetLocalScale(AsVector(v)); break;
    case Channel::AnchoredPosition:
      static_cast<RectTransform*>(p.target)->SetAnchoredPosition({v[0], v[1]});
      break;
    case Channel::GraphicColor: static_cast<Graphic*>(p.target)->SetColor(AsColor(v)); break;
    case Channel::SpriteColor: static_cast<SpriteRenderer*>(p.target)->SetColor(AsColor(v)); break;
    case Channel::ImageFill: static_cast<Image*>(p.target)->SetFillAmount(v[0]); break;
  }
}

}  // namespace detail

namespace {

using detail::Channel;
using detail::Plan;

// A tween of `channel` on `target`, which lives as long as `owner`.
Motion Tween(Channel channel, void* target, const Object& owner, std::uint8_t mask, const float to[4],
             float duration) {
  auto s = std::make_shared<Plan>();
  s->kind = Plan::Kind::Tween;
  s->ease = Ease::OutQuad;
  // A duration of zero or less jumps to the end value in one step.
  s->cycle = duration > 0 ? duration : 0;
  s->property.channel = channel;
  s->property.mask = mask;
  s->property.target = target;
  for (int i = 0; i < 4; ++i) s->property.to[i] = to[i];
  // The link guards the bare target pointer: the player tests it before moving the tween and ends
  // the tween if the owner is gone.
  s->links.push_back(owner.weak_from_this());
  return detail::FromPlan(std::move(s));
}

Motion Vector(Channel channel, Transform& t, Vector3 to, std::uint8_t mask, float duration) {
  const float v[4] = {to.x, to.y, to.z, 0};
  return Tween(channel, &t, t.gameObject(), mask, v, duration);
}

Motion Rect(RectTransform& rect, Vector2 to, std::uint8_t mask, float duration) {
  const float v[4] = {to.x, to.y, 0, 0};
  return Tween(Channel::AnchoredPosition, &rect, rect, mask, v, duration);
}

template <class T>
Motion Colour(Channel channel, T& target, Color to, std::uint8_t mask, float duration) {
  // T must be exactly the class the channel is cast back to, Graphic or SpriteRenderer; if it were
  // deduced as a derived class, the void pointer could hold a different address.
  const float v[4] = {to.r, to.g, to.b, to.a};
  return Tween(channel, &target, target, mask, v, duration);
}

}  // namespace

Motion Move(Transform& t, Vector3 to, float duration) { return Vector(Channel::Position, t, to, 0x7, duration); }
Motion MoveX(Transform& t, float to, float duration) {
  // The zeros are only fillers: y and z lie outside mask 0x1 and are not written.
  return Vector(Channel::Position, t, {to, 0, 0}, 0x1, duration);
}
Motion MoveY(Transform& t, float to, float duration) {
  return Vector(Channel::Position, t, {0, to, 0}, 0x2, duration);
}
Motion LocalMove(Transform& t, Vector3 to, float duration) {
  return Vector(Channel::LocalPosition, t, to, 0x7, duration);
}
Motion Scale(Transform& t, Vector3 to, float duration) {
  return Vector(Channel::LocalScale, t, to, 0x7, duration);
}
Motion Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

Motion AnchorPos(RectTransform& rect, Vector2 to, float duration) { return Rect(rect, to, 0x3, duration); }
Motion AnchorPosX(RectTransform& rect, float to, float duration) { return Rect(rect, {to, 0}, 0x1, duration); }
Motion AnchorPosY(RectTransform& rect, float to, float duration) { return Rect(rect, {0, to}, 0x2, duration); }

Motion Tint(Graphic& graphic, Color to, float duration) {
  // Writes alpha as well, so of a Tint and a Fade running on one graphic, the one played later
  // sets the alpha that stays.
  return Colour(Channel::GraphicColor, graphic, to, 0xF, duration);
}
Motion Tint(SpriteRenderer& renderer, Color to, float duration) {
  return Colour(Channel::SpriteColor, renderer, to, 0xF, duration);
}
Motion Fade(Graphic& graphic, float alpha, float duration) {
  // Bit 3 is alpha; the black is masked out, so the graphic keeps its own colour.
  return Colour(Channel::GraphicColor, graphic, {0, 0, 0, alpha}, 0x8, duration);
}
Motion Fade(SpriteRenderer& renderer, float alpha, float duration) {
  return Colour(Channel::SpriteColor, renderer, {0, 0, 0, alpha}, 0x8, duration);
}

Motion Fill(Image& image, float amount, float duration) {
  const float v[4] = {amount, 0, 0, 0};
  // The mask covers the whole channel, so writes need no read-back.
  return Tween(Channel::ImageFill, &image, image, 0x1, v, duration);
}

}  // namespace engine::glide
