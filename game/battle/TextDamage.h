#pragma once
// The floating number of damage dealt to an enemy, a pooled object at the
// resource path Const::TEXT_DAMAGE carrying a label. It starts at a random
// point of a width x height area around the requested position, grows from
// nothing and rises 0.4 over 0.5 s, shrinks away from 0.7 s to 0.9 s and goes
// back to its pool at 1 s.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Game::Battle {

class TextDamage : public engine::Component {
 public:
  static constexpr float GROW_DURATION = 0.5f;
  static constexpr float RISE = 0.4f;
  static constexpr float SHRINK_AT = 0.7f;
  static constexpr float SHRINK_DURATION = 0.2f;
  static constexpr float LIFETIME = 1.0f;

  // ---- set on the template ----
  engine::Ref<engine::Text> txt;
  float width = 0;
  float height = 0;

  void Init(int value, engine::Vector3 position);

  // Routes the numbers of Const::ShowTextDamage to pooled TextDamage objects.
  static void InstallView();
};

}  // namespace Game::Battle
