#include "content/popups/TutorialPopupContent.h"

#include "content/board/MainBoard.h"
#include "content/popups/PopupParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/hud/GameUIController.h"
#include "screens/views/BlockUI.h"

namespace Content {
namespace {

using namespace PopupParts;
using engine::Vector2;

// Canvas units in a world unit on the reference screen (1920 units tall,
// the camera showing twice its size).
constexpr float kUnitsPerWorld = 1920 / (2 * MAIN_CAMERA_SIZE);
// The hand's picture and its fingertip, from the picture's bottom left (the
// art kit's hand_open: the tip at (78, 12) from the top left).
constexpr Vector2 kHandSize{170, 200};
constexpr Vector2 kFingertip{78.0f / 170, 1 - 12.0f / 200};
// The arrow at its native width; two world units long, so that the scale of
// a drag (half its distance) makes it as long as the drag.
constexpr Vector2 kArrowSize{120, 2 * kUnitsPerWorld};
constexpr engine::Color kArrowGold{1, 0.82f, 0.25f, 1};
// The hole: a buy button (280 x 184) and a margin.
constexpr Vector2 kHoleSize{304, 208};
constexpr float kFar = 6000;                        // the dark reaches past any screen
constexpr engine::Color kDim{1, 1, 1, 0.85f};       // of the kit's 70 % black

engine::RectTransform* Point(engine::GameObject& parent, const char* name) {
  return Box(parent, name, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// A picture whose own `pivot` (fractions of it) sits on its parent's centre.
engine::Image* Hanging(engine::GameObject& parent, const char* name, const char* art, Vector2 size, Vector2 pivot,
                       engine::Color tint = WHITE) {
  engine::Image* image = Picture(parent, name, art, {0, 0}, size, tint);
  image->rectTransform().SetPivot(pivot);
  image->rectTransform().SetAnchoredPosition({0, 0});
  return image;
}

// One side of the dark around the hole; it takes the taps and blocks drags.
void Dark(engine::GameObject& hole, const char* name, Vector2 anchor, Vector2 pivot, Vector2 size) {
  engine::Image* dark = Hanging(hole, name, "Popup/mask_dark", size, pivot, kDim);
  dark->rectTransform().SetAnchorMin(anchor);
  dark->rectTransform().SetAnchorMax(anchor);
  dark->rectTransform().SetAnchoredPosition({0, 0});
  dark->SetRaycastTarget(true);
  dark->gameObject().AddComponent<BlockUI>();
}

void BuildMask(engine::GameObject& root, Game::Scripts::TutorialPopup& popup) {
  engine::GameObject& mask = FillParent(*engine::GameObject::Create("Mask", &root))->gameObject();
  engine::RectTransform* hole = Box(mask, "Hole", {0.5f, 0.5f}, {0, 0}, kHoleSize);
  engine::GameObject& h = hole->gameObject();
  Dark(h, "Above", {0.5f, 1}, {0.5f, 0}, {2 * kFar, kFar});
  Dark(h, "Below", {0.5f, 0}, {0.5f, 1}, {2 * kFar, kFar});
  Dark(h, "Left", {0, 0.5f}, {1, 0.5f}, {kFar, kHoleSize.y});
  Dark(h, "Right", {1, 0.5f}, {0, 0.5f}, {kFar, kHoleSize.y});
  mask.SetActive(false);
  popup.mask_tut2 = &mask;
  popup.maskHole = hole;
  popup.maskHoleOffset = -Game::Battle::GameUIController::OFFSET_TUTORIAL_BUTTON_BUY;
}

}  // namespace

Game::Scripts::TutorialPopup* BuildTutorialPopup(engine::GameObject& parent) {
  auto root = engine::GameObject::CreateDetached("TutorialPopup");
  FillParent(*root);
  auto* popup = root->AddComponent<Game::Scripts::TutorialPopup>();
  BuildMask(*root, *popup);

  engine::RectTransform* arrowPivot = Point(*root, "ArrowPivot");
  engine::Image* arrow = Hanging(arrowPivot->gameObject(), "Arrow", "Tutorial/drag_arrow", kArrowSize, {0.5f, 0}, kArrowGold);
  arrow->SetType(engine::Image::Type::Filled);
  arrow->SetFillMethod(engine::Image::FillMethod::Vertical);
  arrow->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Bottom));
  popup->pivot_arrow = arrowPivot;
  popup->arrow = arrow;

  engine::RectTransform* hand = Point(*root, "Hand");
  popup->pivot = hand;
  popup->handImg = Hanging(hand->gameObject(), "HandImage", "Tutorial/hand_open", kHandSize, kFingertip);
  popup->sprites = {Art("Tutorial/hand_open"), Art("Tutorial/hand_press")};

  root->SetActive(false);
  engine::GameObject::Attach(std::move(root), &parent);
  return popup;
}

}  // namespace Content
