/*
 * Makes the building blocks of the interface, each created under a given parent and returned as a
 * plain pointer that the parent's tree keeps alive. Box creates and places the rectangle; Picture,
 * Label and Button put their components on one, and NativePicture goes through Picture. MakeCanvas
 * is the exception: it returns the owning pointer of a detached root, which the caller must hold
 * until it is attached.
 */
#include "content/hud/HudArt.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screen/KitScaleCanvas.h"
#include "framework/ui/KitButton.h"

namespace Content::HudArt {

// A missing sprite does not stop the building: the error names the full path and the caller goes
// on with null.
std::shared_ptr<const engine::Sprite> Sprite(const std::string& name) {
  auto sprite = engine::Resources::Load<engine::Sprite>("Sprites/UI/" + name);
  if (!sprite) engine::Log::Error("Interface sprite missing: Sprites/UI/" + name);
  return sprite;
}

std::shared_ptr<engine::GameObject> MakeCanvas(const std::string& name, engine::Camera* camera, int order,
                                               engine::Canvas** made) {
  auto root = engine::GameObject::CreateDetached(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetSortingLayerName("UI");
  canvas->SetSortingOrder(order);
  root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(kReference);
  root->AddComponent<KIT::KitScaleCanvas>();
  root->AddComponent<engine::GraphicRaycaster>();
  // The canvas lives only as long as the returned root, so this pointer must not outlast it.
  if (made) *made = canvas;
  return root;
}

// Both anchors share one point, so the size is absolute and does not follow the parent. With
// anchor {1, 1} and position {-100, -80} the pivot lies 100 units left of and 80 below the
// parent's top right corner.
engine::RectTransform* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size) {
  auto* rect = engine::RectTransform::Of(*engine::GameObject::Create(name, parent));
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::RectTransform* Stretch(engine::GameObject* parent, const std::string& name) {
  auto* rect = engine::RectTransform::Of(*engine::GameObject::Create(name, parent));
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

engine::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  auto* image = Box(parent, name, anchor, position, size)->gameObject().AddComponent<engine::Image>();
  // An empty name means no sprite yet, and is neither looked up nor logged; NativePicture relies
  // on this.
  if (!sprite.empty()) image->SetSprite(Sprite(sprite));
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, int fontSize,
                    engine::TextAnchor alignment) {
  auto* label = Box(parent, name, anchor, position, size)->gameObject().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetColor(kWhite);
  // The float divisor keeps fractions, so size 30 gets 2.5 and size 48 gets 4. Below size 24 the
  // floor of 2 takes over, as 18 would come to a thin 1.5.
  label->SetOutline(kInk, std::max(2.0f, fontSize / 12.0f));
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

namespace {
// Without a sprite the size falls back to 100 x 100, so the rectangle never collapses to nothing.
engine::Vector2 NativeSize(const std::shared_ptr<const engine::Sprite>& sprite) {
  return sprite ? engine::Vector2{sprite->rect.width, sprite->rect.height} : engine::Vector2{100, 100};
}
}  // namespace

// The sprite is loaded first because the rectangle needs its size. Passing an empty name to
// Picture avoids a second lookup, and with it a second error for the same missing file.
engine::Image* NativePicture(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             engine::Vector2 anchor, engine::Vector2 position) {
  auto picture = Sprite(sprite);
  engine::Image* image = Picture(parent, name, "", anchor, position, NativeSize(picture));
  image->SetSprite(std::move(picture));
  return image;
}

KIT::KitButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  auto picture = sprite.empty() ? nullptr : Sprite(sprite);
  // Only a size of zero both ways counts as left out; {0, 80} is taken as it stands and gives a
  // button without width. With no sprite either, the native size is the 100 x 100 fallback.
  const bool native = size.x == 0 && size.y == 0;
  engine::GameObject& object = Box(parent, name, anchor, position, native ? NativeSize(picture) : size)->gameObject();
  // Unlike Picture, this leaves the raycast target on, since the face is what the pointer has to
  // hit.
  auto* face = object.AddComponent<engine::Image>();
  face->SetSprite(std::move(picture));
  object.AddComponent<engine::Button>();
  auto* button = object.AddComponent<KIT::KitButton>();
  // A press scales the object itself, so a face 200 wide shrinks to 184 and whatever is placed
  // under the button shrinks with it.
  button->highlightMode = KIT::KitButton::ButtonHighlightMode::ScaleObject;
  button->scaleTarget = {0.92f, 0.92f};
  button->scaleDuration = 0.08f;
  return button;
}

}  // namespace Content::HudArt
