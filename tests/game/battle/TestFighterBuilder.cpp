/*
 * Assembles a fighter in code under a given root object. Components and child objects are created
 * first, then the references between them are set by hand: relay to relay, bar to its sprites,
 * drag component and fighter to the bar. A new reference needed by the fighter code has to be
 * wired here as well.
 */
#include "TestFighterBuilder.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/CharacterCollision2D.h"
#include "game/battle/CharacterDragDrop.h"
#include "game/battle/HealthBarCharacter.h"
#include "game/battle/NewCharacter.h"

namespace battle_test {

using engine::GameObject;
using engine::Vector2;
using namespace Game::Battle;

namespace {

engine::SpriteRenderer* AddSprite(GameObject& parent, const char* name, const char* layer) {
  GameObject* object = GameObject::Create(name, &parent);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(engine::Sprite::Create(name, 60, 10));
  renderer->SetSortingLayerName(layer);
  return renderer;
}

// The id tells the two relays apart, and the radius sizes the circle collider on the same child
// object.
CharacterCollision2D* AddRelay(GameObject& parent, const char* name, int id, float radius) {
  GameObject* object = GameObject::Create(name, &parent);
  object->AddComponent<engine::CircleCollider2D>()->radius = radius;
  auto* relay = object->AddComponent<CharacterCollision2D>();
  relay->id = id;
  return relay;
}

}  // namespace

void BuildTestFighter(GameObject& root, const TestFighterOptions& options) {
  auto* fighter = root.AddComponent<NewCharacter>();
  auto* drag = root.AddComponent<CharacterDragDrop>();
  auto* pick = root.AddComponent<engine::BoxCollider2D>();
  pick->size = Vector2(0.8f, 1.0f);
  pick->offset = options.pickOffset;
  GameObject* shadow = GameObject::Create("Shadow", &root);
  shadow->AddComponent<engine::SpriteRenderer>();

  auto* contact = AddRelay(root, "Contact", 1, 0.3f);
  auto* attack = AddRelay(root, "AttackCircle", CharacterCollision2D::ARROW_TARGET_ID, 0);
  // The relays refer to each other's game object, so both must exist before either link is set.
  contact->teamate = &attack->gameObject();
  attack->teamate = &contact->gameObject();

  GameObject* barObject = GameObject::Create("HealthBar", &root);
  GameObject* container = GameObject::Create("Container", barObject);
  auto* back = AddSprite(*container, "Back", "Character");
  auto* trail = AddSprite(*container, "Trail", "Character");
  // The fill alone takes its sorting layer from the options, which lets a test give it a layer
  // different from the other three sprites.
  auto* fill = AddSprite(*container, "Fill", options.fillLayer);
  auto* outline = AddSprite(*container, "Outline", "Character");
  auto* bar = barObject->AddComponent<HealthBarCharacter>();
  bar->container = container;
  bar->pivot = GameObject::Create("Pivot", container);
  bar->spriteBlue = engine::Sprite::Create("blue", 60, 10);
  bar->spriteRed = engine::Sprite::Create("red", 60, 10);
  bar->sp_value = fill;
  bar->sp_gray = trail;
  bar->sp_outline = outline;
  bar->allSpriteRenderer = {back, trail, fill, outline};
  // Drag component and fighter share this one bar.
  drag->healthBar = bar;

  fighter->contactCollision = contact;
  fighter->stayCollision = attack;
  fighter->offsetX = 0.05f;
  fighter->dragDrop = drag;
  fighter->healthBar = bar;
  fighter->shadow = shadow;
}

}  // namespace battle_test
