#include "content/popups/PopupKit.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/BasePopup.h"

namespace Content::PopupKit {
namespace {

constexpr engine::Color kMask{0.03f, 0.04f, 0.12f, 0.78f};

std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& sprite) {
  const std::string path = sprite.find('/') == std::string::npos ? SPRITES + sprite : sprite;
  return engine::Resources::Load<engine::Sprite>(path);
}

engine::AnimationClipRef ScaleClip(const std::string& name, std::vector<engine::AnimationClip::Key> keys) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = keys.back().time;
  clip->curves.push_back({"Container", engine::AnimationClip::Property::LocalScale, std::move(keys)});
  return clip;
}

engine::AnimationClipRef OpenClip() {
  return ScaleClip("PopupIn", {{0, {0.55f, 0.55f, 1}}, {0.18f, {1.06f, 1.06f, 1}}, {0.28f, {1, 1, 1}}});
}

engine::AnimationClipRef CloseClip() {
  return ScaleClip("PopupOut", {{0, {1, 1, 1}}, {0.07f, {1.05f, 1.05f, 1}}, {0.2f, {0.5f, 0.5f, 1}}});
}

void Stretch(engine::RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                           engine::Vector2 size, engine::Vector2 anchor) {
  auto* rect = engine::RectTransform::Of(*engine::GameObject::Create(name, &parent));
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return rect;
}

engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, engine::Vector2 size) {
  auto* image = Box(parent, name, pos, size)->gameObject().AddComponent<engine::Image>();
  image->SetSprite(SpriteNamed(sprite));
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, engine::Color color, float outline) {
  auto* label = Box(parent, name, pos, size)->gameObject().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetColor(color);
  label->SetOutline(kInk, outline);
  label->SetRaycastTarget(false);
  return label;
}

KIT::KitButton* Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, engine::Vector2 size, const std::string& caption, int fontSize) {
  engine::GameObject& object = Box(parent, name, pos, size)->gameObject();
  object.AddComponent<engine::Image>()->SetSprite(SpriteNamed(sprite));
  object.AddComponent<engine::Button>();
  auto* button = object.AddComponent<KIT::KitButton>();
  button->highlightMode = KIT::KitButton::ButtonHighlightMode::ScaleObject;
  button->scaleTarget = {1.08f, 1.08f};
  if (!caption.empty()) Label(object, "Caption", caption, {0, 6}, size, fontSize);
  return button;
}

KIT::KitButton* Toggle(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                       engine::Vector2 size, const std::string& activeSprite, const std::string& inactiveSprite) {
  engine::GameObject& object = Box(parent, name, pos, size)->gameObject();
  // A clear picture over the whole toggle takes the taps.
  auto* hit = object.AddComponent<engine::Image>();
  hit->SetColor({1, 1, 1, 0});
  Picture(object, "inactive", inactiveSprite, {0, 0}, size);
  Picture(object, "active", activeSprite, {0, 0}, size);
  object.AddComponent<engine::Button>();
  auto* toggle = object.AddComponent<KIT::KitButton>();
  toggle->buttonMode = KIT::KitButton::ButtonMode::Toggle;
  toggle->highlightMode = KIT::KitButton::ButtonHighlightMode::ActiveObject;
  return toggle;
}

KIT::KitButton* CloseButton(engine::GameObject& container, engine::Vector2 size) {
  return Button(container, "btn_close", "close", {size.x / 2 - 40, size.y / 2 - 50}, {110, 110});
}

engine::Text* Title(engine::GameObject& container, engine::Vector2 size, const std::string& title) {
  engine::Image* ribbon = Picture(container, "Ribbon", "ribbon", {0, size.y / 2 - 10}, {760, 160});
  engine::Text* label = Label(ribbon->gameObject(), "Title", title, {0, 16}, {620, 110}, 58);
  // A long title takes a smaller size so it stays on the ribbon.
  while (label->fontSize() > 36 && label->preferredWidth() > 600) label->SetFontSize(label->fontSize() - 2);
  return label;
}

Frame MakeFrame(engine::GameObject& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                const std::string& panel) {
  Frame frame;
  frame.root = engine::GameObject::Create(name, &parent);
  frame.root->SetActive(false);
  Stretch(*engine::RectTransform::Of(*frame.root));
  engine::GameObject* mask = engine::GameObject::Create("Mask", frame.root);
  Stretch(*engine::RectTransform::Of(*mask));
  mask->AddComponent<engine::Image>()->SetColor(kMask);
  frame.mask = mask->AddComponent<engine::Button>();
  // The clip player sits on a layer of its own over the mask, so that the
  // popup's Container() is its body.
  engine::GameObject* layer = engine::GameObject::Create("Anim", frame.root);
  Stretch(*engine::RectTransform::Of(*layer));
  frame.anim = layer->AddComponent<engine::ClipPlayer>();
  frame.container = &Box(*layer, "Container", centre, size)->gameObject();
  if (!panel.empty()) {
    auto* body = frame.container->AddComponent<engine::Image>();
    body->SetSprite(SpriteNamed(panel));
  }
  return frame;
}

void Bind(Game::Scripts::BasePopup& popup, const Frame& frame) {
  popup.mask = frame.mask;
  popup.anim = frame.anim;
  popup.popupInAnimationClip = OpenClip();
  popup.popupOutAnimationClip = CloseClip();
}

}  // namespace Content::PopupKit
