#pragma once
// The ring under a fighter's feet, in the colour of its side: blue under the
// player's fighters, red under the enemy's, so that the two sides tell apart
// at a glance whatever their tier. It sits on the fighter template's shadow
// and takes its side's sprite once the fighter has been set up; until then
// the shadow shows its plain sprite.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Content {

class TeamRing : public engine::Component {
 public:
  std::shared_ptr<const engine::Sprite> player;
  std::shared_ptr<const engine::Sprite> enemy;

 protected:
  void Start() override;
};

}  // namespace Content
