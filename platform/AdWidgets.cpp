/*
 * Makes the interface pieces that adverts are put together from. Box and Fill create an object
 * with its rectangle, pinned to a point or stretched over the parent; Picture and Label start from
 * a Box and add the graphic.
 */
#include "platform/AdWidgets.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/ui/FontMetrics.h"

namespace platform::ad_widgets {

engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, const Place& place) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(*object);
  Move(*rect, place);
  return rect;
}

engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(*object);
  // Anchors in opposite corners with no size of its own make the rectangle follow its parent when
  // that is resized.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  return rect;
}

void Move(engine::RectTransform& rect, const Place& place) {
  // With both anchors on one point, the size delta is the actual width and height, and the offset
  // runs from that point to the pivot.
  rect.SetAnchorMin(place.anchor);
  rect.SetAnchorMax(place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.offset);
}

engine::Image* Picture(const std::string& name, engine::GameObject* parent, const std::string& spritePath,
                       const Place& place, engine::Color color, bool takesPointer) {
  engine::RectTransform* rect = Box(name, parent, place);
  engine::Image* image = rect->gameObject().AddComponent<engine::Image>();
  // Without a path the image stays a plain area of `color`.
  if (!spritePath.empty()) image->SetSprite(engine::Resources::Load<engine::Sprite>(spritePath));
  image->SetColor(color);
  image->SetRaycastTarget(takesPointer);
  return image;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text, int fontSize,
                    engine::FontStyle style, engine::Color color, const Place& place, engine::TextAnchor alignment) {
  engine::RectTransform* rect = Box(name, parent, place);
  engine::Text* label = rect->gameObject().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetFontStyle(style);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Keeps a label from catching a press meant for the button beneath it.
  label->SetRaycastTarget(false);
  return label;
}

// Takes width to grow in proportion to font size: text 200 wide at size 30 gets 30 * 150 / 200 =
// 22.5, cut to 22, for a width of 150. Text that fits, or measures 0, keeps the largest size; the
// result is never below 1.
int FittedFontSize(const std::string& text, engine::FontStyle style, int largest, float width) {
  const float wide = engine::FontMetrics::LineWidth(text, style, static_cast<float>(largest));
  if (wide <= width || wide <= 0) return largest;
  return std::max(1, static_cast<int>(static_cast<float>(largest) * width / wide));
}

// Reads red, green and blue from the high byte to the low: 0xffd34d gives 1, 211 / 255 and 77 /
// 255. Bits above the lowest 24 are ignored; opacity comes only from `alpha`.
engine::Color Hex(unsigned rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

}  // namespace platform::ad_widgets
