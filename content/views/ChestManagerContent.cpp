#include "content/views/ChestManagerContent.h"

#include "content/popups/PopupParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/KitButton.h"
#include "game/battle/NewGameManager.h"
#include "screens/views/ChestManager.h"

namespace Content {
namespace {

using namespace PopupParts;
using engine::Vector2;

constexpr Vector2 kChestSize{200, 180};
constexpr Vector2 kParkedSize{150, 150};
// The parked buttons' centres, in from the screen's edges: in the margin
// beside the board, at the middle height the chest flies at.
constexpr float kParkedInset = 75;
// Where a flight starts: far enough off the edge that the chest is unseen.
constexpr float kStartOutside = 150;

engine::RectTransform* Marker(engine::GameObject& root, const char* name, float anchorX, float x) {
  return Box(root, name, {anchorX, 0.5f}, {x, 0}, {10, 10});
}

KIT::KitButton* Parked(engine::GameObject& root, const char* name, float anchorX, float x) {
  KIT::KitButton* button = Button(root, name, "Chest/chest_button", {x, 0}, kParkedSize, WHITE, {anchorX, 0.5f});
  button->gameObject().SetActive(false);
  return button;
}

}  // namespace

ChestManager* BuildChestManager(engine::GameObject& parent, Game::Battle::NewGameManager& manager) {
  auto root = engine::GameObject::CreateDetached("ChestManager");
  FillParent(*root);
  auto* chest = root->AddComponent<ChestManager>();
  chest->manager = &manager;
  chest->rect_L2R_L = Marker(*root, "L2R_L", 0, -kStartOutside);
  chest->rect_L2R_R = Marker(*root, "L2R_R", 1, -kParkedInset);
  chest->rect_R2L_R = Marker(*root, "R2L_R", 1, kStartOutside);
  chest->rect_R2L_L = Marker(*root, "R2L_L", 0, kParkedInset);

  engine::Image* fly = Picture(*root, "ChestFly", "Chest/chest_closed", {0, 0}, kChestSize);
  fly->SetRaycastTarget(true);
  chest->obj_ChestFly = &fly->rectTransform();
  chest->btn_Chest = fly->gameObject().AddComponent<engine::Button>();

  chest->btn_ButtonL = Parked(*root, "ButtonL", 0, kParkedInset);
  chest->btn_ButtonR = Parked(*root, "ButtonR", 1, -kParkedInset);
  // Placed now, so the creation step finds every field set.
  engine::GameObject::Attach(std::move(root), &parent);
  return chest;
}

}  // namespace Content
