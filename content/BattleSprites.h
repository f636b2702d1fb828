#pragma once
// The battle's sprites (assets/Resources/Sprites/Battle) and the drawing
// order of what the fighters carry. Fighters sort in the layer "Character"
// by -100 x their height (about -300 to 300; -10000 once dead); their
// shadows lie under all of them, arrows fly over them and the health bars
// sit over everything on the board.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace Content::BattleSprites {

constexpr const char* LAYER = "Character";
constexpr int SHADOW_ORDER = -20000;
constexpr int ARROW_ORDER = 900;
constexpr int HEALTH_BAR_ORDER = 1000;  // back; trail, fill and outline above

// The sprite "Sprites/Battle/<name>"; a missing file is logged and gives null.
std::shared_ptr<const engine::Sprite> Load(const std::string& name);

}  // namespace Content::BattleSprites
