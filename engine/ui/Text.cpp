/*
 * Splits the text at line breaks, then measures or draws the lines with the font metrics. The
 * preferred height and the drawing use the same line height, so a rectangle of the preferred
 * height holds the block exactly. Drawing emits one command for each line that has characters,
 * from the top down.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Empty lines are kept: "a\n\nb" gives "a", "" and "b", a final line break adds an empty line, and
// an empty text gives one empty line.
std::vector<std::string> Text::Lines() const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text_.find('\n', start);
    lines.push_back(text_.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

float Text::preferredWidth() const {
  float widest = 0;
  for (const auto& line : Lines()) widest = std::max(widest, FontMetrics::LineWidth(line, fontStyle_, static_cast<float>(fontSize_)));
  return widest;
}

float Text::preferredHeight() const {
  // Without this an empty text would be one line high, since Lines still returns one entry for it.
  if (text_.empty()) return 0;
  return static_cast<float>(Lines().size()) * FontMetrics::LineHeight(static_cast<float>(fontSize_)) * lineSpacing_;
}

void Text::AppendDraws(const UiDrawContext& context, DrawList& out) const {
  if (text_.empty() || fontSize_ <= 0 || color().a <= 0) return;
  const RectTransform& rt = rectTransform();
  const Rect r = rt.rect();
  const Affine m = rt.transform().localToWorldMatrix();
  const float size = static_cast<float>(fontSize_);
  const float lineHeight = FontMetrics::LineHeight(size) * lineSpacing_;
  const auto lines = Lines();
  const float block = lineHeight * static_cast<float>(lines.size());
  const float alignX = HorizontalFraction(alignment_), fromTop = VerticalFractionFromTop(alignment_);
  // y grows upwards, so lines start at the top edge less a share of the spare height. With y 0,
  // height 100, a block of 40 and a middle alignment, top is 100 - 60 x 0.5 = 70.
  float top = r.y + r.height - (r.height - block) * fromTop;
  const float pixelSize = size * context.PixelScale(rt);
  for (const auto& line : lines) {
    if (!line.empty()) {
      const float width = FontMetrics::LineWidth(line, fontStyle_, size);
      const float left = r.x + (r.width - width) * alignX;
      DrawCommand cmd;
      cmd.kind = DrawCommand::Kind::Text;
      cmd.color = color();
      cmd.clip = context.clip;
      cmd.text = line;
      cmd.fontStyle = fontStyle_;
      cmd.pixelSize = pixelSize;
      cmd.outlineColor = outlineColor_;
      cmd.outlineWidth = outlineWidth_ > 0 ? outlineWidth_ * context.PixelScale(rt) : 0;
      cmd.origin = context.ToRaster(m.MultiplyPoint({left, top, 0}));
      out.commands.push_back(std::move(cmd));
    }
    // Empty lines draw nothing but still take their height.
    top -= lineHeight;
  }
}

}  // namespace engine
