/*
 * Registers a build function that gives an arrow its sprite, drawing order and tip collider.
 * Registering builds nothing; the sprite is loaded inside the build function.
 */
#include "content/arrow/ArrowTemplate.h"

#include "content/BattleSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Content {

namespace {
// The sprite is half a unit long; the circle sits in its head.
constexpr float TIP_RADIUS = 0.06f;
constexpr engine::Vector2 TIP_OFFSET{0, -0.19f};

void Build(engine::GameObject& root) {
  auto* sprite = root.AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(BattleSprites::Load("arrow"));
  sprite->SetSortingLayerName(BattleSprites::LAYER);
  sprite->SetSortingOrder(BattleSprites::ARROW_ORDER);
  auto* tip = root.AddComponent<engine::CircleCollider2D>();
  tip->radius = TIP_RADIUS;
  tip->offset = TIP_OFFSET;
}
}  // namespace

void RegisterArrowTemplate() { engine::Templates::Register(ARROW_TEMPLATE, engine::Template{"Arrow", true, Build}); }

}  // namespace Content
