#pragma once
// A picture in memory for composing portraits: premultiplied RGBA floats,
// made from SVG (file or text) through SDL2_image, from two renders of the
// same frame over black and over white (which gives back exact coverage),
// cropped, scaled down by whole factors, masked, laid over each other and
// written as PNG.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SdlOffscreen;
}

namespace avatars {

struct Pixel {
  float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height) : width_(width), height_(height), px_(static_cast<size_t>(width * height)) {}

  static std::optional<Picture> FromSvgFile(const std::filesystem::path& file, int width, int height);
  static std::optional<Picture> FromSvgText(const std::string& svg, int width, int height);
  // The frame drawn once over black and once over white.
  static Picture FromBlackAndWhite(const engine::SdlOffscreen& overBlack, const engine::SdlOffscreen& overWhite);

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& at(int x, int y) { return px_[static_cast<size_t>(y * width_ + x)]; }
  const Pixel& at(int x, int y) const { return px_[static_cast<size_t>(y * width_ + x)]; }

  // Each factor x factor block averaged into one pixel.
  Picture Reduced(int factor) const;
  // `top` laid over this picture with its top-left corner at (x, y).
  void Over(const Picture& top, int x, int y);
  // Keeps what lies inside the shape, with soft edges (in pixels of this picture).
  void KeepInsideCircle(float cx, float cy, float radius);
  void KeepInsideRoundedRect(float x, float y, float w, float h, float radius);
  // Every painted pixel turned into `colour`, keeping its coverage times `opacity`.
  void Silhouette(engine::Color colour, float opacity);
  // The bounding box of the pixels with more than a trace of coverage.
  engine::Rect PaintedBounds() const;

  bool SavePng(const std::filesystem::path& file) const;

 private:
  template <class Inside>
  void KeepInside(Inside inside);

  int width_ = 0, height_ = 0;
  std::vector<Pixel> px_;
};

}  // namespace avatars
