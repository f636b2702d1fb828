/*
 * Sets up the tooltip manager once: it registers a template that can build a message, makes a
 * canvas for the messages and gives the manager both. A later call finds the existing manager and
 * changes nothing.
 */
#include "content/ui/TooltipLayer.h"

#include "content/hud/HudArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitTooltip.h"
#include "framework/ui/KitTooltipManager.h"

namespace Content {
namespace {

// The band behind a message: the art kit has none, so it is the game's own.
constexpr const char* kBand = "Sprites/Hud/tooltip";

// The text box is 20 units narrower than the band at each side, so long messages keep clear of its
// ends.
void BuildTooltip(engine::GameObject& root) {
  engine::RectTransform::Of(root);
  auto* item = root.AddComponent<KIT::KitTooltip>();
  engine::Image* back = HudArt::Picture(&root, "Back", "", {0.5f, 0.5f}, {0, 0}, {760, 100});
  back->SetSprite(engine::Resources::Load<engine::Sprite>(kBand));
  item->txtTooltip = HudArt::Label(&root, "Text", "", {0.5f, 0.5f}, {0, 0}, {720, 90}, 44);
}

}  // namespace

void BuildTooltipLayer(engine::Camera* camera) {
  if (KIT::KitTooltipManager::Instance()) return;
  // Registered before the Find below, which looks the template up by the same key.
  engine::Templates::Register(TOOLTIP_TEMPLATE, engine::Template{"Tooltip", true, BuildTooltip});
  engine::Canvas* canvas = nullptr;
  auto root = HudArt::MakeCanvas("TooltipCanvas", camera, TOOLTIP_CANVAS_ORDER, &canvas);
  auto* manager = root->AddComponent<KIT::KitTooltipManager>();
  manager->canvas = canvas;
  // Taken while `root` still owns the object; the Attach below moves it away.
  manager->parent = root.get();
  manager->kitTooltip = engine::Templates::Find(TOOLTIP_TEMPLATE);
  engine::GameObject::Attach(std::move(root));
}

}  // namespace Content
