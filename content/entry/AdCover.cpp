/*
 * Builds the advert cover detached, fills it, and attaches it to the scene as the last step. The
 * sky, picture and runner come from the shared loading backdrop; a dim layer and the text are laid
 * over them as children of the sky. The sky is then the cover's one container, so switching that
 * single object shows or hides everything the player sees of it.
 */
#include "content/entry/AdCover.h"

#include "content/entry/LoadingBackdrop.h"
#include "content/entry/LoadingScreen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/KitSafeArea.h"

namespace Content {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Both anchors share one point, so the size delta is the real size, whatever the parent measures.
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
  return BoldLabel(*object, text, size, color);
}

}  // namespace

KIT::Template::Scripts::AdLoading* BuildAdCover(std::vector<Game::Scripts::PreloadData> characters) {
  auto object = GameObject::CreateDetached("AdLoading");
  MakeEntryCanvas(*object, AD_COVER_ORDER);

  // Takes every touch while the cover is up: the loading screen's sky and
  // picture, dimmed.
  const LoadingBackdrop backdrop = BuildLoadingBackdrop(*object, "Cover");
  GameObject* container = backdrop.sky;
  GameObject* dim = GameObject::Create("Dim", container);
  Stretch(*dim);
  auto* shade = dim->AddComponent<engine::Image>();
  shade->SetColor({0.05f, 0.03f, 0.12f, 0.55f});
  // Touches pass through the dim layer and end at the sky image behind it.
  shade->SetRaycastTarget(false);

  GameObject* safe = GameObject::Create("SafeArea", container);
  Stretch(*safe);
  safe->AddComponent<KIT::KitSafeArea>();
  // Created before the message so that it is drawn beneath it, 3 units to the right and 3 down:
  // {3, 297} against {0, 300}.
  Line(safe, "Shadow", "Your game goes on after the advert", 44, {0.05f, 0.02f, 0.1f, 0.85f}, {3, 297});
  Line(safe, "Message", "Your game goes on after the advert", 44, {1, 0.97f, 0.86f, 1}, {0, 300});
  Line(safe, "Hint", "One moment...", 40, {1, 1, 1, 0.85f}, {0, 220});
  // Only the container starts hidden; the root that carries the component stays active.
  container->SetActive(false);

  auto* cover = object->AddComponent<KIT::Template::Scripts::AdLoading>();
  cover->skeletonGraphic = backdrop.runner;
  cover->containers = {container};
  cover->randomSkeletonAssets = std::move(characters);
  GameObject::Attach(std::move(object));
  return cover;
}

}  // namespace Content
