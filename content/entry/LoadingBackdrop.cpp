/*
 * Builds the parts that the loading screen and the advert cover have in common. Each caller first
 * turns its root into a canvas with MakeEntryCanvas, then hangs the backdrop under it and adds its
 * own labels with BoldLabel. The backdrop nests runner in picture in sky, so each is placed
 * relative to the one around it and all three are hidden with the sky. The pointers handed back
 * own nothing.
 */
#include "content/entry/LoadingBackdrop.h"

#include <string>

#include "content/entry/LoadingScreen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/KitScaleCanvas.h"

namespace Content {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Where the near hill of the background lies, as a fraction of its height.
constexpr float kGroundLine = 390.0f / 1920.0f;
// At this scale a figure 5 skeleton units tall takes 475 canvas units, just inside the runner's
// 480 high rectangle.
constexpr float kRunnerPixelsPerUnit = 95;

}  // namespace

void MakeEntryCanvas(GameObject& object, int sortingOrder) {
  auto* canvas = object.AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(sortingOrder);
  object.AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
  object.AddComponent<KIT::KitScaleCanvas>();
  object.AddComponent<engine::GraphicRaycaster>();
}

// With the anchors on opposite corners the size delta is a difference from the parent's size, so
// zero means exactly as large.
void Stretch(GameObject& object) {
  auto* rect = RectTransform::Of(object);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

LoadingBackdrop BuildLoadingBackdrop(GameObject& parent, const char* name) {
  LoadingBackdrop built;
  built.sky = GameObject::Create(name, &parent);
  Stretch(*built.sky);
  // The raycast target is left on here, unlike on the picture and the runner, which makes this
  // image the one that stops touches.
  built.sky->AddComponent<engine::Image>()->SetColor(LOADING_SKY);

  built.picture = GameObject::Create("Background", built.sky);
  auto* pictureRect = RectTransform::Of(*built.picture);
  // The anchors span the width but share the bottom edge, so the width follows the parent while
  // the height is a fixed 1920. On a canvas 2340 high, 420 units of plain sky stay free above the
  // picture.
  pictureRect->SetAnchorMin({0, 0});
  pictureRect->SetAnchorMax({1, 0});
  pictureRect->SetPivot({0.5f, 0});
  pictureRect->SetSizeDelta({0, 1920});
  pictureRect->SetAnchoredPosition({0, 0});
  auto* picture = built.picture->AddComponent<engine::Image>();
  picture->SetSprite(engine::Resources::Load<engine::Sprite>(std::string(LOADING_SPRITES) + "background"));
  picture->SetRaycastTarget(false);

  GameObject* runner = GameObject::Create("Runner", built.picture);
  auto* runnerRect = RectTransform::Of(*runner);
  // The anchor is a fraction of the picture, not of the screen: 390 / 1920 of its 1920 height puts
  // the runner's bottom edge 390 units up on any phone. The skeleton data is left unset here.
  runnerRect->SetAnchorMin({0.5f, kGroundLine});
  runnerRect->SetAnchorMax({0.5f, kGroundLine});
  runnerRect->SetPivot({0.5f, 0});
  runnerRect->SetSizeDelta({420, 480});
  runnerRect->SetAnchoredPosition({0, 0});
  built.runner = runner->AddComponent<engine::SkeletonGraphic>();
  built.runner->SetPixelsPerUnit(kRunnerPixelsPerUnit);
  built.runner->SetRaycastTarget(false);
  return built;
}

engine::Text* BoldLabel(GameObject& object, const std::string& text, int size, engine::Color color) {
  auto* label = object.AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace Content
