/*
 * Builds a fixed scene by creating game objects and attaching components to them. BuildDemoScene
 * sets up the camera first, then the board in world space, then the interface on a canvas. Nothing
 * is returned or stored here, so the scene itself is the result. The one piece of code that runs
 * later is the button's click handler, which reaches the bar and the label through pointers it
 * captured during the build.
 */
#include "DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using namespace engine;

// BuildBoard's centring offsets follow from these counts, (5 - 1) / 2 = 2 and (6 - 1) / 2 = 2.5,
// and its test row < 3 is half the rows, so they must change together.
constexpr int kColumns = 5, kRows = 6;
constexpr float kCell = 1.2f;

void BuildBoard() {
  auto cellSprite = Resources::Load<Sprite>("Sprites/Demo/cell");
  auto fighterSprite = Resources::Load<Sprite>("Sprites/Demo/fighter");
  GameObject* board = GameObject::Create("Board");
  board->transform().SetPosition({0, 0.4f, 0});
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      auto* cell = GameObject::Create("cell", board);
      // Centres the grid on the board: columns run from x = -2.4 to 2.4 and rows from y = -3 to 3,
      // row 0 lowest. The board's own 0.4 then lifts them to -2.6 and 3.4 in the world.
      cell->transform().SetLocalPosition({(col - 2) * kCell, (row - 2.5f) * kCell, 0});
      cell->transform().SetLocalScale({kCell * 0.95f, kCell * 0.95f, 1});
      auto* r = cell->AddComponent<SpriteRenderer>();
      r->SetSprite(cellSprite);
      // The player's rows below, the enemy's above.
      r->SetColor(row < 3 ? Color{0.45f, 0.72f, 0.45f} : Color{0.78f, 0.45f, 0.42f});
      // Picks cells 1, 5, 9, 13, 17, 21, 25 and 29, which puts four fighters on each side.
      if ((row * kColumns + col) % 4 != 1) continue;
      auto* fighter = GameObject::Create("fighter", cell);
      auto* fr = fighter->AddComponent<SpriteRenderer>();
      fr->SetSprite(fighterSprite);
      fr->SetSortingLayerName("Character");
      fr->SetColor(row < 3 ? Color{0.35f, 0.6f, 1.0f} : Color{1.0f, 0.8f, 0.3f});
    }
  }
}

// With both anchors on one point the size delta is the full size, and the position is an offset
// from that point: {0.5, 1} with {0, -150} lies 150 units below the middle of the top edge.
RectTransform* Place(GameObject* g, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rt = RectTransform::Of(*g);
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// The anchors span the whole parent and the size delta is zero, so the text takes the parent's
// size and is centred in it. It is no raycast target, so a click on a button's label is left to
// the button's image.
Text* AddText(GameObject* parent, const std::string& name, const std::string& s, int size, Color color) {
  auto* g = GameObject::Create(name, parent);
  auto* rt = RectTransform::Of(*g);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  auto* text = g->AddComponent<Text>();
  text->SetText(s);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return text;
}

void BuildInterface() {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasScaler>();
  canvasObject->AddComponent<GraphicRaycaster>();

  auto* title = GameObject::Create("Title", canvasObject);
  Place(title, {0.5f, 1}, {0, -150}, {900, 140});
  AddText(title, "Label", "Merge Fight", 96, Color::white())->SetFontStyle(FontStyle::Bold);

  auto* coins = GameObject::Create("Coins", canvasObject);
  Place(coins, {0, 1}, {200, -300}, {300, 80});
  coins->AddComponent<Image>()->SetColor({0, 0, 0, 0.35f});
  AddText(coins, "Label", "250", 56, {1, 0.85f, 0.2f});

  auto* barBack = GameObject::Create("BarBack", canvasObject);
  Place(barBack, {0.5f, 0}, {0, 420}, {800, 50})->gameObject().AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.8f});
  auto* barFill = GameObject::Create("BarFill", barBack);
  // Ten units smaller than the back each way, which leaves a 5-unit border around the fill.
  Place(barFill, {0.5f, 0.5f}, {0, 0}, {790, 40});
  auto* fill = barFill->AddComponent<Image>();
  fill->SetSprite(Resources::Load<Sprite>("Sprites/Demo/bar"));
  fill->SetColor({0.3f, 0.85f, 0.35f});
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);
  fill->SetFillAmount(0.5f);

  auto* buttonObject = GameObject::Create("FightButton", canvasObject);
  Place(buttonObject, {0.5f, 0}, {0, 220}, {480, 160});
  auto* buttonImage = buttonObject->AddComponent<Image>();
  buttonImage->SetSprite(Resources::Load<Sprite>("Sprites/Demo/button"));
  buttonImage->SetColor({0.95f, 0.55f, 0.15f});
  Text* label = AddText(buttonObject, "Label", "Fight!", 72, Color::white());
  label->SetFontStyle(FontStyle::Bold);
  auto* button = buttonObject->AddComponent<Button>();
  // From the initial 0.5, the fifth click fills the bar and shows "Full!"; the next one drops it
  // to 0.1 and restores "Fight!". The pointers are captured by value because the locals end with
  // this function, so the bar and label must live as long as the button can be clicked.
  button->onClick.Add([fill, label] {
    const float next = fill->fillAmount() >= 1 ? 0.1f : fill->fillAmount() + 0.1f;
    fill->SetFillAmount(next);
    label->SetText(next >= 1 ? "Full!" : "Fight!");
  });

  auto* events = GameObject::Create("EventSystem");
  events->AddComponent<EventSystem>();
  events->AddComponent<StandaloneInputModule>();
}

}  // namespace

void BuildDemoScene() {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetOrthographicSize(6.5f);
  camera->SetBackgroundColor({0.16f, 0.2f, 0.3f});
  BuildBoard();
  BuildInterface();
}

}  // namespace app
