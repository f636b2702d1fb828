#include "content/entry/LoadingScreen.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/KitSafeArea.h"
#include "framework/screen/KitScaleCanvas.h"

namespace Content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The kit's outline of white labels and its ink on cream panels.
constexpr Color kOutline{0x2b / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1};
constexpr Color kInk = kOutline;
// Where the near hill of the background lies, as a fraction of its height.
constexpr float kGroundLine = 390.0f / 1920.0f;
constexpr float kRunnerPixelsPerUnit = 95;

constexpr const char* kErrorFrame = "Sprites/UI/Popup/frame_small";

std::shared_ptr<const engine::Sprite> Art(const std::string& name) {
  return engine::Resources::Load<engine::Sprite>(name.find('/') == std::string::npos ? LOADING_SPRITES + name : name);
}

RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  auto* rect = RectTransform::Of(*object);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

void Stretch(GameObject* object) {
  auto* rect = RectTransform::Of(*object);
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
}

engine::Image* Picture(const char* name, GameObject* parent, const std::string& sprite) {
  GameObject* object = GameObject::Create(name, parent);
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(Art(sprite));
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Words(GameObject* parent, const char* name, const std::string& text, int size, Color color,
                    Vector2 offset) {
  GameObject* object = GameObject::Create(name, parent);
  Stretch(object);
  RectTransform::Of(*object)->SetAnchoredPosition(offset);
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

LoadingScreen BuildLoadingScreen(GameObject& parent) {
  LoadingScreen built;
  GameObject* root = GameObject::Create("LoadingScreen", &parent);
  built.root = root;
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(LOADING_SCREEN_ORDER);
  root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
  root->AddComponent<KIT::KitScaleCanvas>();
  root->AddComponent<engine::GraphicRaycaster>();

  // The sky's colour over the whole screen, nothing beneath takes a touch;
  // the picture stands on the bottom edge at its own height, spread over the
  // width, so a taller phone shows more sky.
  GameObject* sky = GameObject::Create("Sky", root);
  Stretch(sky);
  sky->AddComponent<engine::Image>()->SetColor(LOADING_SKY);
  engine::Image* background = Picture("Background", sky, "background");
  auto* backgroundRect = RectTransform::Of(background->gameObject());
  backgroundRect->SetAnchorMin({0, 0});
  backgroundRect->SetAnchorMax({1, 0});
  backgroundRect->SetPivot({0.5f, 0});
  backgroundRect->SetSizeDelta({0, 1920});
  backgroundRect->SetAnchoredPosition({0, 0});
  GameObject* runner = GameObject::Create("Runner", &background->gameObject());
  Place(runner, {0.5f, kGroundLine}, {0.5f, 0}, {0, 0}, {420, 480});
  built.runner = runner->AddComponent<engine::SkeletonGraphic>();
  built.runner->SetPixelsPerUnit(kRunnerPixelsPerUnit);
  built.runner->SetRaycastTarget(false);

  GameObject* safe = GameObject::Create("SafeArea", root);
  Stretch(safe);
  safe->AddComponent<KIT::KitSafeArea>();

  engine::Image* logo = Picture("Logo", safe, "logo");
  Place(&logo->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -110}, {900, 560});

  GameObject* progress = GameObject::Create("Progress", safe);
  Place(progress, {0.5f, 0}, {0.5f, 0}, {0, 210}, {800, 90});
  built.progress = Words(progress, "Label", "0%", 64, Color::white(), {0, 0});
  built.progress->SetOutline(kOutline, 5);

  engine::Image* frame = Picture("Bar", safe, "bar_frame");
  Place(&frame->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 120}, {800, 84});
  engine::Image* fill = Picture("Fill", &frame->gameObject(), "bar_fill");
  // In the frame's opening: 12 px from its left and top edges.
  Place(&fill->gameObject(), {0, 1}, {0, 1}, {12, -12}, {776, 56});
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  fill->SetFillAmount(0);
  built.fill = fill;

  engine::Image* panel = Picture("Error", safe, kErrorFrame);
  Place(&panel->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {840, 640});
  engine::Text* reason = Words(&panel->gameObject(), "Reason", "", 34, kInk, {0, 7});
  built.errorPanel = &panel->gameObject();
  built.error = reason;
  panel->gameObject().SetActive(false);
  return built;
}

}  // namespace Content
