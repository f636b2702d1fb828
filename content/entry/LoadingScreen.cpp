/*
 * Builds the loading screen under the given parent and returns pointers to the parts that change
 * while loading: the fill, the percentage, the runner and the error panel with its text. The
 * backdrop is created first and everything else goes into the safe area above it, as siblings are
 * drawn in the order of their creation. Picture, Place and Words make the single pieces; the
 * objects belong to the parent's tree, so the returned struct owns nothing.
 */
#include "content/entry/LoadingScreen.h"

#include <string>

#include "content/entry/LoadingBackdrop.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "framework/screen/KitSafeArea.h"

namespace Content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The kit's outline of white labels and its ink on cream panels.
constexpr Color kOutline{0x2b / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1};
constexpr Color kInk = kOutline;

constexpr const char* kErrorFrame = "Sprites/UI/Popup/frame_small";

// A bare name is looked up among the loading sprites, so "logo" becomes "Sprites/UI/Loading/logo".
// A name with a slash, such as kErrorFrame, is taken as a full path.
std::shared_ptr<const engine::Sprite> Art(const std::string& name) {
  return engine::Resources::Load<engine::Sprite>(name.find('/') == std::string::npos ? LOADING_SPRITES + name : name);
}

// Where pivot and anchor are the same point, the position is the distance between matching edges:
// the logo's {0, -110} puts its top 110 units below the top of the safe area.
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
  auto* rect = RectTransform::Of(*object);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(pivot);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* Picture(const char* name, GameObject* parent, const std::string& sprite) {
  GameObject* object = GameObject::Create(name, parent);
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(Art(sprite));
  image->SetRaycastTarget(false);
  return image;
}

// The label is as large as its parent, and the offset shifts it whole without changing its size.
engine::Text* Words(GameObject* parent, const char* name, const std::string& text, int size, Color color,
                    Vector2 offset) {
  GameObject* object = GameObject::Create(name, parent);
  Stretch(*object);
  RectTransform::Of(*object)->SetAnchoredPosition(offset);
  return BoldLabel(*object, text, size, color);
}

}  // namespace

LoadingScreen BuildLoadingScreen(GameObject& parent) {
  LoadingScreen built;
  GameObject* root = GameObject::Create("LoadingScreen", &parent);
  built.root = root;
  MakeEntryCanvas(*root, LOADING_SCREEN_ORDER);

  // The sky's colour over the whole screen, nothing beneath takes a touch;
  // the picture stands on the bottom edge at its own height, spread over the
  // width, so a taller phone shows more sky.
  built.runner = BuildLoadingBackdrop(*root, "Sky").runner;

  GameObject* safe = GameObject::Create("SafeArea", root);
  Stretch(*safe);
  safe->AddComponent<KIT::KitSafeArea>();

  engine::Image* logo = Picture("Logo", safe, "logo");
  Place(&logo->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, -110}, {900, 560});

  GameObject* progress = GameObject::Create("Progress", safe);
  // Its lower edge at 210 clears the bar, which reaches from 120 to 204, by 6 units.
  Place(progress, {0.5f, 0}, {0.5f, 0}, {0, 210}, {800, 90});
  built.progress = Words(progress, "Label", "0%", 64, Color::white(), {0, 0});
  built.progress->SetOutline(kOutline, 5);

  engine::Image* frame = Picture("Bar", safe, "bar_frame");
  Place(&frame->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 120}, {800, 84});
  engine::Image* fill = Picture("Fill", &frame->gameObject(), "bar_fill");
  // In the frame's opening: 12 px from its left and top edges.
  Place(&fill->gameObject(), {0, 1}, {0, 1}, {12, -12}, {776, 56});
  // Progress is shown by drawing a share of the sprite from the left, so the rectangle keeps its
  // size and the bar's rounded art is not squeezed. The 776 width is the frame's 800 less 12 on
  // either side.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(static_cast<int>(engine::Image::OriginHorizontal::Left));
  fill->SetFillAmount(0);
  built.fill = fill;

  // Created last in the safe area, so it covers the logo and the bar when shown.
  engine::Image* panel = Picture("Error", safe, kErrorFrame);
  Place(&panel->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {840, 640});
  engine::Text* reason = Words(&panel->gameObject(), "Reason", "", 34, kInk, {0, 7});
  built.errorPanel = &panel->gameObject();
  built.error = reason;
  // Hides the reason text along with the panel, as it is the panel's child.
  panel->gameObject().SetActive(false);
  return built;
}

}  // namespace Content
