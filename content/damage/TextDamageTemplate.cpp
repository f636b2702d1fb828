#include "content/damage/TextDamageTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/Const.h"
#include "game/battle/TextDamage.h"

namespace Content {

namespace {
constexpr const char* LAYER = "UI";
// The label is laid out in canvas units, a hundredth of a world unit.
constexpr float CANVAS_UNIT = 0.01f;
constexpr engine::Vector2 LABEL_SIZE{180, 44};
constexpr int FONT_SIZE = 30;
// Bright yellow in a thick dark ring: it reads on sand and snow as on lava.
constexpr engine::Color COLOR{1.0f, 0.91f, 0.3f, 1};
constexpr engine::Color OUTLINE_COLOR{0.24f, 0.06f, 0.06f, 1};
constexpr float OUTLINE_WIDTH = 3;
// The area around the pivot in which a number starts, in world units.
constexpr float AREA_WIDTH = 0.6f;
constexpr float AREA_HEIGHT = 0.3f;

void Build(engine::GameObject& root) {
  auto* canvas = root.AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  canvas->SetSortingLayerName(LAYER);
  engine::RectTransform::Of(root)->SetSizeDelta(LABEL_SIZE * CANVAS_UNIT);

  engine::GameObject* labelObject = engine::GameObject::Create("Label", &root);
  engine::RectTransform::Of(*labelObject)->SetSizeDelta(LABEL_SIZE);
  labelObject->transform().SetLocalScale(engine::Vector3(CANVAS_UNIT, CANVAS_UNIT, 1));
  auto* label = labelObject->AddComponent<engine::Text>();
  label->SetFontSize(FONT_SIZE);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(COLOR);
  label->SetOutline(OUTLINE_COLOR, OUTLINE_WIDTH);
  label->SetRaycastTarget(false);

  auto* number = root.AddComponent<Game::Battle::TextDamage>();
  number->txt = label;
  number->width = AREA_WIDTH;
  number->height = AREA_HEIGHT;
}
}  // namespace

void RegisterTextDamageTemplate() {
  engine::Templates::Register(Game::Battle::Const::TEXT_DAMAGE,
                              engine::Template{Game::Battle::Const::TEXT_DAMAGE, true, Build});
}

}  // namespace Content
