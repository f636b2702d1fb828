#pragma once
// The fighter tree the battle tests instantiate in place of the game's
// template: the fighter with its drag component and pick box, the contact
// and attack relays, a shadow and a four-layer health bar, with plain sprites.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace battle_test {

struct TestFighterOptions {
  const char* fillLayer = "Character";  // sorting layer of the health fill
  engine::Vector2 pickOffset{0, 0};     // offset of the drag pick box
};

void BuildTestFighter(engine::GameObject& root, const TestFighterOptions& options = {});

}  // namespace battle_test
