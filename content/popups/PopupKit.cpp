/*
 * Assembles popups as trees of objects in code. MakeFrame lays down the inactive root, the mask
 * and the animated body, Bind passes the mask, the player and two scale clips to the popup
 * component, and the other helpers hang pictures, labels, buttons and toggles on the body.
 * Rectangles are either stretched over their parent or made by Box around its centre, and sprites
 * are loaded through SpriteNamed. The clips reach the body by the name "Container", so the tree
 * from MakeFrame and the clips from Bind have to agree on it.
 */
#include "content/popups/PopupKit.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/KitButton.h"
#include "screens/popups/BasePopup.h"

namespace Content::PopupKit {
namespace {

std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& sprite) {
  if (sprite.empty()) return nullptr;
  // A search that may only match at position 0 is a prefix test. "Currency/gem" becomes
  // "Sprites/UI/Currency/gem", while a path under "BackgroundAvatar/" is used as it stands.
  const bool full = sprite.rfind("Sprites/", 0) == 0 || sprite.rfind("BackgroundAvatar/", 0) == 0;
  const std::string path = full ? sprite : UI + sprite;
  auto loaded = engine::Resources::Load<engine::Sprite>(path);
  if (!loaded) engine::Log::Error("Popup content: no sprite at " + path);
  return loaded;
}

engine::Vector2 SizeOf(const std::shared_ptr<const engine::Sprite>& sprite, engine::Vector2 size) {
  // The width alone decides: {300, 300} is kept, while {0, 0} gives way to the sprite's own size.
  // Without a sprite the size stays as given, so a default size then makes an empty rectangle.
  if (size.x > 0 || !sprite) return size;
  return {sprite->rect.width, sprite->rect.height};
}

engine::AnimationClipRef ScaleClip(const std::string& name, std::vector<engine::AnimationClip::Key> keys) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  // The last key's time becomes the length, so the keys must be in time order and there must be at
  // least one. It is read here because the next statement moves the keys away.
  clip->length = keys.back().time;
  clip->curves.push_back({"Container", engine::AnimationClip::Property::LocalScale, std::move(keys)});
  return clip;
}

void Stretch(engine::RectTransform& rect) {
  // Anchors on opposite corners with no size of its own make the rectangle follow its parent,
  // whatever size that has.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

}  // namespace

engine::RectTransform* Box(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                           engine::Vector2 size) {
  auto* rect = engine::RectTransform::Of(*engine::GameObject::Create(name, &parent));
  rect->SetAnchorMin({0.5f, 0.5f});
  rect->SetAnchorMax({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(pos);
  return rect;
}

engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, engine::Vector2 size) {
  auto loaded = SpriteNamed(sprite);
  auto* image = Box(parent, name, pos, SizeOf(loaded, size))->gameObject().AddComponent<engine::Image>();
  image->SetSprite(loaded);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, engine::Vector2 pos,
                    engine::Vector2 size, int fontSize, engine::Color color, bool outline, engine::TextAnchor anchor) {
  auto* label = Box(parent, name, pos, size)->gameObject().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(engine::FontStyle::Bold);
  label->SetAlignment(anchor);
  label->SetColor(color);
  // The outline grows with the lettering but stays at least 2 wide: size 48 gets 4, and sizes
  // below 24 get 2.
  if (outline) label->SetOutline(kInk, std::max(2.0f, fontSize / 12.0f));
  label->SetRaycastTarget(false);
  return label;
}

KIT::KitButton* Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, const std::string& caption, int fontSize, engine::Vector2 captionAt,
                       engine::Vector2 size) {
  auto loaded = SpriteNamed(sprite);
  const engine::Vector2 drawn = SizeOf(loaded, size);
  engine::GameObject& object = Box(parent, name, pos, drawn)->gameObject();
  // The image is added directly and not through Picture, which would switch off the taps that the
  // button needs.
  object.AddComponent<engine::Image>()->SetSprite(loaded);
  object.AddComponent<engine::Button>();
  auto* button = object.AddComponent<KIT::KitButton>();
  button->highlightMode = KIT::KitButton::ButtonHighlightMode::ScaleObject;
  button->scaleTarget = {1.08f, 1.08f};
  // With the default `captionAt` the caption box keeps 20 units free at each side and 70% of the
  // height: a 400 x 150 button gives 360 x 105.
  if (!caption.empty()) Label(object, "Caption", caption, captionAt, {drawn.x - 40, drawn.y * 0.7f}, fontSize);
  return button;
}

KIT::KitButton* Toggle(engine::GameObject& parent, const std::string& name, engine::Vector2 pos,
                       engine::Vector2 size, const std::string& activeSprite, const std::string& inactiveSprite) {
  engine::GameObject& object = Box(parent, name, pos, size)->gameObject();
  // A clear picture over the whole toggle takes the taps.
  auto* hit = object.AddComponent<engine::Image>();
  // Zero alpha keeps the tap area invisible under the looks.
  hit->SetColor({1, 1, 1, 0});
  // The names must match those ActiveLook and InactiveLook search for. The inactive look is
  // created first, so the active one is the later sibling.
  for (const auto& [look, sprite] : {std::pair{"inactive", inactiveSprite}, {"active", activeSprite}}) {
    // A look without a sprite still gets its object, so callers can find it and hang their own
    // pictures and captions on it.
    if (sprite.empty()) Box(object, look, {0, 0}, size);
    else Picture(object, look, sprite, {0, 0}, size);
  }
  object.AddComponent<engine::Button>();
  auto* toggle = object.AddComponent<KIT::KitButton>();
  toggle->buttonMode = KIT::KitButton::ButtonMode::Toggle;
  toggle->highlightMode = KIT::KitButton::ButtonHighlightMode::ActiveObject;
  return toggle;
}

// The toggle has not woken yet: its looks are found by name.
engine::GameObject& ActiveLook(KIT::KitButton& toggle) { return toggle.transform().Find("active")->gameObject(); }
// Like ActiveLook, this needs a button made by Toggle whose looks keep their names, as the found
// child is used directly.
engine::GameObject& InactiveLook(KIT::KitButton& toggle) { return toggle.transform().Find("inactive")->gameObject(); }

// The ribbon's native width sets the room for the title. Lettering starts at 52 and drops by 2
// until the text fits in the width less 310, or the size reaches 34. On a ribbon 760 wide the
// limit is 450; a title still wider at 34 keeps that size.
engine::Text* Title(engine::GameObject& parent, engine::Vector2 pos, const std::string& title,
                    const std::string& ribbon) {
  engine::Image* picture = Picture(parent, "Ribbon", ribbon, pos);
  const float width = picture->rectTransform().sizeDelta().x;
  // The kit's ribbons hold their label in the band from 150 (or 170) px to
  // the same from the right, a little above the middle.
  engine::Text* label = Label(picture->gameObject(), "Title", title, {0, 13}, {width - 300, 90}, 52);
  while (label->fontSize() > 34 && label->preferredWidth() > width - 310) label->SetFontSize(label->fontSize() - 2);
  return label;
}

Frame MakeFrame(engine::GameObject& parent, const std::string& name, const std::string& frame,
                engine::Vector2 centre) {
  Frame made;
  made.root = engine::GameObject::Create(name, &parent);
  // The root is switched off before its children and the popup component are added, so the popup
  // stays hidden while it is being built.
  made.root->SetActive(false);
  Stretch(*engine::RectTransform::Of(*made.root));
  engine::GameObject* mask = engine::GameObject::Create("Mask", made.root);
  Stretch(*engine::RectTransform::Of(*mask));
  auto* veil = mask->AddComponent<engine::Image>();
  veil->SetSprite(SpriteNamed("Popup/mask_dark"));
  made.mask = mask->AddComponent<engine::Button>();
  if (frame.empty()) {
    // Without a panel the announcement stands on the mask itself: a second
    // veil keeps the board from showing through its words.
    engine::GameObject* dim = engine::GameObject::Create("Dim", made.root);
    Stretch(*engine::RectTransform::Of(*dim));
    auto* veil2 = dim->AddComponent<engine::Image>();
    veil2->SetSprite(SpriteNamed("Popup/mask_dark"));
    veil2->SetColor({1, 1, 1, 0.6f});
    // Dim is created after Mask and covers it, so it has to let taps through for the mask's button
    // to get them.
    veil2->SetRaycastTarget(false);
  }
  // The clip player sits on a layer of its own over the mask, so that the
  // popup's Container() is its body.
  engine::GameObject* layer = engine::GameObject::Create("Anim", made.root);
  Stretch(*engine::RectTransform::Of(*layer));
  made.anim = layer->AddComponent<engine::ClipPlayer>();
  if (frame.empty()) {
    // There is no frame sprite to take a size from, so the body gets the full layout size. It has
    // no image of its own to catch taps.
    made.container = &Box(*layer, "Container", centre, {1080, 1920})->gameObject();
  } else {
    auto sprite = SpriteNamed(frame);
    // The empty size makes SizeOf return the frame's native size.
    made.container = &Box(*layer, "Container", centre, SizeOf(sprite, {}))->gameObject();
    // The frame takes the taps on the popup's body, so they never reach the mask.
    made.container->AddComponent<engine::Image>()->SetSprite(sprite);
  }
  return made;
}

void Bind(Game::Scripts::BasePopup& popup, const Frame& frame) {
  popup.mask = frame.mask;
  popup.anim = frame.anim;
  // Opening overshoots to 1.06 at 0.18 s and settles at exactly 1 at 0.28 s, so the body rests at
  // its laid-out size. Closing swells briefly to 1.05 and ends at half size; the next opening
  // starts from its own first key at 0.55.
  popup.popupInAnimationClip =
      ScaleClip("PopupIn", {{0, {0.55f, 0.55f, 1}}, {0.18f, {1.06f, 1.06f, 1}}, {0.28f, {1, 1, 1}}});
  popup.popupOutAnimationClip =
      ScaleClip("PopupOut", {{0, {1, 1, 1}}, {0.07f, {1.05f, 1.05f, 1}}, {0.2f, {0.5f, 0.5f, 1}}});
}

}  // namespace Content::PopupKit
