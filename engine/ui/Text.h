#pragma once
// A label: lines of text (split at '\n', never wrapped) in DejaVu Sans or
// DejaVu Sans Bold at fontSize canvas units to the em, placed in the
// rectangle by the alignment, with or without an outline. Its preferred width is the widest line's, from
// the fonts' metric table, the same with or without a window.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  // A ring around every glyph, `width` canvas units wide (none at 0), in
  // `color` with the text's own alpha on top; the layout ignores it.
  Color outlineColor() const { return outlineColor_; }
  float outlineWidth() const { return outlineWidth_; }
  void SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
  }

  float preferredWidth() const override;
  float preferredHeight() const override;
  void AppendDraws(const UiDrawContext& context, DrawList& out) const override;

 private:
  std::vector<std::string> Lines() const;

  std::string text_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  Color outlineColor_ = Color::black();
  float outlineWidth_ = 0;
};

}  // namespace engine
