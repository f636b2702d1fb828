#pragma once
// The metrics of the game's two faces, DejaVu Sans and DejaVu Sans Bold,
// from a table of their advance widths: texts measure the same with a window
// and without one. Code points outside Latin-1 take a digit's width. Sizes
// are the em size, in whatever unit the caller measures in.
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

class FontMetrics {
 public:
  // In ems.
  static float Advance(char32_t c, FontStyle style);
  // The width of one line of UTF-8 text (no kerning).
  static float LineWidth(std::string_view utf8, FontStyle style, float size);
  static float Ascent(float size);
  static float LineHeight(float size);
};

}  // namespace engine
