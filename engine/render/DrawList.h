#pragma once
// What one frame draws, in drawing order, in raster pixels (origin at the
// top-left corner of the screen, y down), independent of any backend: the
// backend only rasterises it.
//
// A Shape command fills a polygon given as a fan around its first vertex
// (a quad for a plain sprite, more vertices for a radial fill), textured by
// its sprite (none: a plain rectangle of its colour) and tinted by its
// colour. A Text command draws one line of text whose line box has its
// top-left corner at `origin`, outlined or not. Either may be clipped to a
// rectangle.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct DrawVertex {
  Vector2 position;  // raster pixels
  Vector2 uv;        // 0..1 across the sprite, v = 0 at its top edge
};

enum class FontStyle { Normal, Bold };

struct DrawCommand {
  enum class Kind { Shape, Text };
  Kind kind = Kind::Shape;
  Color color;
  std::optional<Rect> clip;  // raster pixels

  // Shape
  std::shared_ptr<const Sprite> sprite;
  std::vector<DrawVertex> vertices;

  // Text
  std::string text;
  FontStyle fontStyle = FontStyle::Normal;
  float pixelSize = 0;  // the font's em size in raster pixels
  Vector2 origin;
  // A ring of this colour around every glyph, this many raster pixels wide
  // (none at 0); the line box keeps its place, the ring spills out of it.
  Color outlineColor = Color::black();
  float outlineWidth = 0;

  // The smallest raster rectangle that holds the shape (not the text).
  Rect Bounds() const;
};

struct DrawList {
  int width = 0, height = 0;  // the screen, in pixels
  Color clearColor = Color::black();
  std::vector<DrawCommand> commands;
};

}  // namespace engine
