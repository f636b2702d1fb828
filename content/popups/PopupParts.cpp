/*
 * Provides the building blocks for popups whose callers give explicit sizes and anchors, and joins
 * them into a common shell. BuildShell puts the mask, its button and the clip player on the
 * popup's own root, and the panel with its ribbon and close button in a child named "Container".
 * The clips scale that child alone, so the mask keeps covering the parent while the body grows or
 * shrinks. The popup receives the mask, player and clips, and the caller gets the Shell to fill
 * the panel.
 */
#include "content/popups/PopupParts.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/BasePopup.h"

namespace Content::PopupParts {
namespace {

// The overshoot peak is placed at 60% of this time, so 0.3 s puts it at 0.18 s.
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.18f;

engine::AnimationClipRef ScaleClip(const std::string& name, std::vector<engine::AnimationClip::Key> keys) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  // Keys must be in time order and not empty, since the last one gives the length. This has to
  // come before the keys are moved into the curve.
  clip->length = keys.back().time;
  clip->curves.push_back({"Container", engine::AnimationClip::Property::LocalScale, std::move(keys)});
  return clip;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Art(const std::string& name) {
  const std::string path = "Sprites/UI/" + name;
  auto sprite = engine::Resources::Load<engine::Sprite>(path);
  if (!sprite) engine::Log::Error("interface sprite missing: " + path);
  return sprite;
}

engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 pos, engine::Vector2 size) {
  auto* rt = engine::RectTransform::Of(*engine::GameObject::Create(name, &parent));
  // Both anchors sit on the same point, so the size delta is the real size and does not change
  // with the parent's.
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

engine::RectTransform* FillParent(engine::GameObject& object) {
  auto* rt = engine::RectTransform::Of(object);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

engine::RectTransform* Stretch(engine::GameObject& parent, const std::string& name) {
  return FillParent(*engine::GameObject::Create(name, &parent));
}

engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& art,
                       engine::Vector2 pos, engine::Vector2 size, engine::Color tint, engine::Vector2 anchor) {
  auto* image = Box(parent, name, anchor, pos, size)->gameObject().AddComponent<engine::Image>();
  // An empty name leaves the image without a sprite; passing it to Art would try a load and log an
  // error.
  if (!art.empty()) image->SetSprite(Art(art));
  image->SetColor(tint);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 pos, engine::Vector2 size, int fontSize, engine::Color color, float outline,
                    engine::Vector2 anchor) {
  auto* label = Box(parent, name, anchor, pos, size)->gameObject().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (outline > 0) label->SetOutline(INK, outline);
  label->SetRaycastTarget(false);
  return label;
}

KIT::KitButton* Button(engine::GameObject& parent, const std::string& name, const std::string& art,
                       engine::Vector2 pos, engine::Vector2 size, engine::Color tint, engine::Vector2 anchor) {
  engine::Image* image = Picture(parent, name, art, pos, size, tint, anchor);
  // Picture has just switched taps off, so they must be switched on again for the button.
  image->SetRaycastTarget(true);
  engine::GameObject& g = image->gameObject();
  g.AddComponent<engine::Button>();
  auto* button = g.AddComponent<KIT::KitButton>();
  button->highlightMode = KIT::KitButton::ButtonHighlightMode::ScaleObject;
  button->scaleTarget = {0.92f, 0.92f};
  button->scaleDuration = 0.08f;
  return button;
}

Shell BuildShell(engine::GameObject& root, Game::Scripts::BasePopup& popup, const std::string& frameArt,
                 engine::Vector2 frameSize, engine::Vector2 panelOffset, const std::string& title) {
  Shell shell;
  shell.root = &root;

  // The popup's own object is the dark mask: it lies behind the body.
  engine::Image* mask = root.AddComponent<engine::Image>();
  mask->SetSprite(Art("Popup/mask_dark"));
  // The button shares the root with the mask image, so a tap that no child takes can close the
  // popup.
  popup.mask = root.AddComponent<engine::Button>();

  // Both clips look for this exact name, so renaming the object would leave them without a target.
  shell.container = &Stretch(root, "Container")->gameObject();
  engine::Image* panel = Picture(*shell.container, "Panel", frameArt, panelOffset, frameSize);
  // The frame takes the taps that miss its buttons, so they do not reach the mask.
  panel->SetRaycastTarget(true);
  shell.panel = &panel->gameObject();

  // Across the frame's top edge, its centre 10 below it; the label in the
  // ribbon's lettering area.
  engine::Image* ribbon = Picture(*shell.panel, "Ribbon", "Popup/title_ribbon", {0, -10}, {760, 160}, WHITE, {0.5f, 1});
  // The box leaves 150 units at each side of the 760 wide ribbon. The size is fixed at 52, with no
  // shrinking as in PopupKit's Title, so a long title has to be checked against 460.
  shell.title = Label(ribbon->gameObject(), "Title", title, {0, 13}, {460, 86}, 52, WHITE, 5);
  // Anchored to the panel's top-right corner: its centre lies 30 left of it and 35 below, whatever
  // the frame's size.
  shell.close = Button(*shell.panel, "Close", "Popup/button_close", {-30, -35}, {110, 110}, WHITE, {1, 1});

  // The player goes on the root, which makes "Container" its direct child, as the curves name it.
  auto* player = root.AddComponent<engine::ClipPlayer>();
  popup.anim = player;
  popup.popupInAnimationClip =
      ScaleClip("PopupIn", {{0, {0.6f, 0.6f, 1}}, {kOpenSeconds * 0.6f, {1.05f, 1.05f, 1}}, {kOpenSeconds, {1, 1, 1}}});
  // Closing ends at 0.6, the same scale at which the opening clip starts.
  popup.popupOutAnimationClip = ScaleClip("PopupOut", {{0, {1, 1, 1}}, {kCloseSeconds, {0.6f, 0.6f, 1}}});
  return shell;
}

}  // namespace Content::PopupParts
