#include "content/fighter/FighterTemplate.h"

#include <string>

#include "content/BattleSprites.h"
#include "content/fighter/TeamRing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/Const.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/NewCharacter.h"

namespace Content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Game::Battle::CharacterCollision2D;
using Game::Battle::HealthBarCharacter;

// A fighter stands in its cell, 1.04 x 1.08 around the fighter's origin,
// with its bar: the feet 0.44 below the origin on the team ring, the body
// up to 0.37 above it, the bar (the config's healthBarOffsetY) over that.
// The skeletons are drawn to that fit (tools/skeletons).
constexpr Vector3 FEET{0, -0.44f, 0};
// The box under the finger that picks the fighter for a drag: the whole
// cell but a thin margin, so every part of the body and its bar can be
// grabbed, and neighbours' boxes never overlap.
constexpr Vector2 DRAG_BOX_SIZE{0.98f, 1.04f};
constexpr Vector2 DRAG_BOX_OFFSET{0, 0};
// The body's contact circle.
constexpr float CONTACT_RADIUS = 0.3f;
constexpr Vector2 CONTACT_OFFSET{0, 0.15f};
constexpr int CONTACT_ID = 1;
// Extra horizontal gap a melee fighter keeps from its target.
constexpr float OFFSET_X = 0.05f;
// Damage numbers start at the top edge of the bar.
constexpr Vector3 PIVOT{0, 0.09f, 0};

engine::SpriteRenderer* AddSprite(GameObject& parent, const char* name, const char* sprite, int order) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(BattleSprites::Load(sprite));
  renderer->SetSortingLayerName(BattleSprites::LAYER);
  renderer->SetSortingOrder(order);
  return renderer;
}

CharacterCollision2D* AddRelay(GameObject& parent, const char* name, int id, float radius, Vector2 offset) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* circle = object->AddComponent<engine::CircleCollider2D>();
  circle->radius = radius;
  circle->offset = offset;
  auto* relay = object->AddComponent<CharacterCollision2D>();
  relay->id = id;
  return relay;
}

HealthBarCharacter* AddHealthBar(GameObject& root) {
  GameObject* object = GameObject::Create("HealthBar", &root);
  GameObject* container = GameObject::Create("Container", object);
  const int order = BattleSprites::HEALTH_BAR_ORDER;
  auto* back = AddSprite(*container, "Back", "health_back", order);
  auto* trail = AddSprite(*container, "Trail", "health_trail", order + 1);
  auto* fill = AddSprite(*container, "Fill", "health_fill", order + 2);
  auto* outline = AddSprite(*container, "Outline", "health_outline_blue", order + 3);
  GameObject* pivot = GameObject::Create("Pivot", container);
  pivot->transform().SetLocalPosition(PIVOT);

  auto* bar = object->AddComponent<HealthBarCharacter>();
  bar->container = container;
  bar->pivot = pivot;
  bar->spriteBlue = BattleSprites::Load("health_outline_blue");
  bar->spriteRed = BattleSprites::Load("health_outline_red");
  bar->sp_value = fill;
  bar->sp_gray = trail;
  bar->sp_outline = outline;
  bar->allSpriteRenderer = {back, trail, fill, outline};
  return bar;
}

void Build(GameObject& root) {
  auto* fighter = root.AddComponent<Game::Battle::NewCharacter>();
  auto* drag = root.AddComponent<Game::Battle::CharacterDragDrop>();
  auto* box = root.AddComponent<engine::BoxCollider2D>();
  box->size = DRAG_BOX_SIZE;
  box->offset = DRAG_BOX_OFFSET;

  engine::SpriteRenderer* shadow = AddSprite(root, "Shadow", "shadow", BattleSprites::SHADOW_ORDER);
  shadow->transform().SetLocalPosition(FEET);
  auto* ring = shadow->gameObject().AddComponent<TeamRing>();
  ring->player = BattleSprites::Load("ring_player");
  ring->enemy = BattleSprites::Load("ring_enemy");

  CharacterCollision2D* contact = AddRelay(root, "Contact", CONTACT_ID, CONTACT_RADIUS, CONTACT_OFFSET);
  CharacterCollision2D* attack =
      AddRelay(root, "AttackCircle", CharacterCollision2D::ARROW_TARGET_ID, 0, Vector2(0, 0));
  contact->teamate = &attack->gameObject();
  attack->teamate = &contact->gameObject();

  HealthBarCharacter* bar = AddHealthBar(root);
  drag->healthBar = bar;

  fighter->contactCollision = contact;
  fighter->stayCollision = attack;
  fighter->offsetX = OFFSET_X;
  fighter->dragDrop = drag;
  fighter->healthBar = bar;
  fighter->shadow = &shadow->gameObject();
}

}  // namespace

void RegisterFighterTemplate() {
  const std::string path = Game::Battle::Const::CHARACTER_TEMPLATE;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  engine::Templates::Register(path, engine::Template{name, true, Build});
}

}  // namespace Content
