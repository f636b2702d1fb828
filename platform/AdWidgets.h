#pragma once
// Small builders of the advert overlay's interface elements. Sizes and
// offsets are in the units of the parent's rectangle (dp inside a safe-area
// frame). `anchor` is the point of the parent the element hangs from and
// `pivot` the point of the element placed there, both as fractions
// ((0, 0) bottom-left, (1, 1) top-right); `offset` moves it from there.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::ad_widgets {

struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 offset{0, 0};
  engine::Vector2 size{100, 100};
};

engine::RectTransform* Box(const std::string& name, engine::GameObject* parent, const Place& place);
// Stretched over the whole of its parent.
engine::RectTransform* Fill(const std::string& name, engine::GameObject* parent);
void Move(engine::RectTransform& rect, const Place& place);

// A sprite of the advert art (none: a plain rectangle of the colour). The
// picture takes no pointer unless told to.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, const std::string& spritePath,
                       const Place& place, engine::Color color = engine::Color::white(), bool takesPointer = false);
engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text, int fontSize,
                    engine::FontStyle style, engine::Color color, const Place& place,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// The largest font size up to `largest` at which the text fits `width`.
int FittedFontSize(const std::string& text, engine::FontStyle style, int largest, float width);

// 0xRRGGBB, opaque unless told.
engine::Color Hex(unsigned rgb, float alpha = 1);

}  // namespace platform::ad_widgets
