#include "content/entry/AdCover.h"

#include "content/entry/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/KitSafeArea.h"
#include "framework/screen/KitScaleCanvas.h"

namespace Content {
namespace {

using engine::GameObject;
using engine::RectTransform;

void Stretch(GameObject* object) {
  auto* rect = RectTransform::Of(*object);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

RectTransform* Place(GameObject* object, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  auto* rect = RectTransform::Of(*object);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Text* Line(GameObject* parent, const char* name, const char* text, int size, engine::Color color,
                   engine::Vector2 position) {
  GameObject* object = GameObject::Create(name, parent);
  Place(object, {0.5f, 0.5f}, position, {1000, 90});
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(color);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

KIT::Template::Scripts::AdLoading* BuildAdCover(std::vector<Game::Scripts::PreloadData> characters) {
  auto object = GameObject::CreateDetached("AdLoading");
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(AD_COVER_ORDER);
  object->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
  object->AddComponent<KIT::KitScaleCanvas>();
  object->AddComponent<engine::GraphicRaycaster>();

  GameObject* container = GameObject::Create("Cover", object.get());
  Stretch(container);
  // Takes every touch while the cover is up: the loading screen's sky and
  // picture, dimmed.
  container->AddComponent<engine::Image>()->SetColor(LOADING_SKY);
  GameObject* picture = GameObject::Create("Background", container);
  auto* pictureRect = RectTransform::Of(*picture);
  pictureRect->SetAnchorMin({0, 0});
  pictureRect->SetAnchorMax({1, 0});
  pictureRect->SetPivot({0.5f, 0});
  pictureRect->SetSizeDelta({0, 1920});
  pictureRect->SetAnchoredPosition({0, 0});
  auto* backdrop = picture->AddComponent<engine::Image>();
  backdrop->SetSprite(engine::Resources::Load<engine::Sprite>(std::string(LOADING_SPRITES) + "background"));
  backdrop->SetRaycastTarget(false);
  GameObject* dim = GameObject::Create("Dim", container);
  Stretch(dim);
  auto* shade = dim->AddComponent<engine::Image>();
  shade->SetColor({0.05f, 0.03f, 0.12f, 0.55f});
  shade->SetRaycastTarget(false);

  GameObject* safe = GameObject::Create("SafeArea", container);
  Stretch(safe);
  safe->AddComponent<KIT::KitSafeArea>();
  // On the picture's ground line, as on the loading screen.
  GameObject* runner = GameObject::Create("Runner", picture);
  auto* runnerRect = Place(runner, {0.5f, 390.0f / 1920.0f}, {0, 0}, {420, 480});
  runnerRect->SetPivot({0.5f, 0});
  auto* graphic = runner->AddComponent<engine::SkeletonGraphic>();
  graphic->SetPixelsPerUnit(95);
  graphic->SetRaycastTarget(false);
  Line(safe, "Shadow", "Your game goes on after the advert", 44, {0.05f, 0.02f, 0.1f, 0.85f}, {3, 297});
  Line(safe, "Message", "Your game goes on after the advert", 44, {1, 0.97f, 0.86f, 1}, {0, 300});
  Line(safe, "Hint", "One moment...", 40, {1, 1, 1, 0.85f}, {0, 220});
  container->SetActive(false);

  auto* cover = object->AddComponent<KIT::Template::Scripts::AdLoading>();
  cover->skeletonGraphic = graphic;
  cover->containers = {container};
  cover->randomSkeletonAssets = std::move(characters);
  GameObject::Attach(std::move(object));
  return cover;
}

}  // namespace Content
