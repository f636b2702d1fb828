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

constexpr Color kShadow{0.08f, 0.03f, 0.16f, 0.85f};
constexpr Color kCream{1.0f, 0.97f, 0.86f, 1};
// Where the ground of the background lies, as a fraction of its height.
constexpr float kGroundLine = 540.0f / 1920.0f;
constexpr float kRunnerPixelsPerUnit = 95;

std::shared_ptr<const engine::Sprite> Art(const char* name) {
  return engine::Resources::Load<engine::Sprite>(std::string(LOADING_SPRITES) + name);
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

engine::Image* Picture(const char* name, GameObject* parent, const char* sprite) {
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

// Keeps a shadow's text equal to its label's.
class ShadowCopy : public engine::Component {
 public:
  engine::Ref<engine::Text> source;
  engine::Ref<engine::Text> shadow;

 protected:
  void LateUpdate() override {
    engine::Text* from = source.get();
    engine::Text* to = shadow.get();
    if (from && to && to->text() != from->text()) to->SetText(from->text());
  }
};

// A label with a dark copy of itself a little below and to the right, so it
// reads on light and dark ground alike. The shadow follows the label's text
// through its own component: callers that change the text change both.
struct Shadowed {
  engine::Text* shadow;
  engine::Text* label;
};

Shadowed ShadowedWords(GameObject* parent, const char* name, const std::string& text, int size, Color color) {
  const float drop = static_cast<float>(size) * 0.07f;
  engine::Text* shadow = Words(parent, "Shadow", text, size, kShadow, {drop, -drop});
  engine::Text* label = Words(parent, name, text, size, color, {0, 0});
  return {shadow, label};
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

  // The picture covers the whole screen, notch included; the character runs
  // on its ground line whatever the screen's shape.
  engine::Image* background = Picture("Background", root, "loading_bg");
  Stretch(&background->gameObject());
  background->SetRaycastTarget(true);  // nothing beneath takes a touch
  GameObject* runner = GameObject::Create("Runner", &background->gameObject());
  Place(runner, {0.5f, kGroundLine}, {0.5f, 0}, {0, 0}, {420, 480});
  built.runner = runner->AddComponent<engine::SkeletonGraphic>();
  built.runner->SetPixelsPerUnit(kRunnerPixelsPerUnit);
  built.runner->SetRaycastTarget(false);

  GameObject* safe = GameObject::Create("SafeArea", root);
  Stretch(safe);
  safe->AddComponent<KIT::KitSafeArea>();

  engine::Image* title = Picture("Title", safe, "title_plate");
  Place(&title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -170}, {900, 300});
  ShadowedWords(&title->gameObject(), "Name", "MERGE FIGHT", 100, kCream);

  GameObject* progress = GameObject::Create("Progress", safe);
  Place(progress, {0.5f, 0}, {0.5f, 0}, {0, 310}, {800, 90});
  Shadowed percent = ShadowedWords(progress, "Label", "0%", 64, Color::white());
  built.progress = percent.label;
  auto* copy = progress->AddComponent<ShadowCopy>();
  copy->source = percent.label;
  copy->shadow = percent.shadow;

  engine::Image* frame = Picture("Bar", safe, "bar_frame");
  Place(&frame->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 210}, {820, 84});
  engine::Image* fill = Picture("Fill", &frame->gameObject(), "bar_fill");
  Place(&fill->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {800, 60});
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  fill->SetFillAmount(0);
  built.fill = fill;

  engine::Image* panel = Picture("Error", safe, "error_panel");
  Place(&panel->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {900, 520});
  engine::Text* reason = Words(&panel->gameObject(), "Reason", "", 38, Color::white(), {0, 0});
  built.errorPanel = &panel->gameObject();
  built.error = reason;
  panel->gameObject().SetActive(false);
  return built;
}

}  // namespace Content
