/*
 * Picks the ring's sprite once, in Start, from the side of the fighter above it, so Team must be
 * set before then.
 */
#include "content/fighter/TeamRing.h"

#include "engine/render/SpriteRenderer.h"
#include "game/battle/NewCharacter.h"

namespace Content {

void TeamRing::Start() {
  auto* fighter = GetComponentInParent<Game::Battle::NewCharacter>();
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!fighter || !renderer) return;
  renderer->SetSprite(fighter->Team == Game::Battle::Team::Player ? player : enemy);
}

}  // namespace Content
