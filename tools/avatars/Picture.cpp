/*
 * Holds pictures as premultiplied floats, so averaging, masking and layering can scale all four
 * channels alike. Straight alpha exists only at the borders: FromSurface multiplies it in for both
 * SVG loaders, and SavePng divides it out again. Both masks go through KeepInside, which asks
 * Coverage how much of each pixel to keep. Reduced returns a new picture, while Over, the masks
 * and Silhouette change this one in place.
 */
#include "Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/core/Log.h"

namespace avatars {
namespace {

// Takes ownership of `loaded` and frees it even when the conversion fails. Null is accepted, so
// the loaders pass on their result unchecked.
std::optional<Picture> FromSurface(SDL_Surface* loaded) {
  if (!loaded) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  Picture out(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    // The pitch is in bytes and can exceed four times the width, so the row is found before the
    // cast to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const float a = (p >> 24) / 255.0f;
      out.at(x, y) = {((p >> 16) & 255) / 255.0f * a, ((p >> 8) & 255) / 255.0f * a, (p & 255) / 255.0f * a, a};
    }
  }
  SDL_FreeSurface(s);
  return out;
}

// Coverage of a pixel by a shape, from a 4 x 4 grid of samples.
template <class Inside>
float Coverage(Inside inside, int x, int y) {
  int n = 0;
  for (int j = 0; j < 4; ++j) {
    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on both axes; 6 hits of 16 give
    // 0.375.
    for (int i = 0; i < 4; ++i) n += inside(x + (i + 0.5f) / 4, y + (j + 0.5f) / 4);
  }
  return n / 16.0f;
}

}  // namespace

std::optional<Picture> Picture::FromSvgFile(const std::filesystem::path& file, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return std::nullopt;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return FromSurface(s);
}

std::optional<Picture> Picture::FromSvgText(const std::string& svg, int width, int height) {
  // The stream reads the string's own memory without copying it, so `svg` must outlive the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return std::nullopt;
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return FromSurface(s);
}

Picture Picture::FromBlackAndWhite(const engine::SdlOffscreen& overBlack, const engine::SdlOffscreen& overWhite) {
  // Over black a pixel shows c * a; over white c * a + (1 - a).
  Picture out(overBlack.width(), overBlack.height());
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      const engine::Color b = overBlack.PixelAt(x, y), w = overWhite.PixelAt(x, y);
      // Each channel differs by 1 - a. Half-covered red reads (0.5, 0, 0) over black and (1, 0.5,
      // 0.5) over white, so a is 0.5.
      const float a = std::clamp(1 - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / 3, 0.0f, 1.0f);
      // A premultiplied channel cannot exceed its alpha; the cap absorbs rounding in the two
      // renders.
      out.at(x, y) = {std::min(b.r, a), std::min(b.g, a), std::min(b.b, a), a};
    }
  }
  return out;
}

Picture Picture::Reduced(int factor) const {
  // The factor must be at least 1. Leftover columns and rows are dropped: a width of 10 reduced by
  // 3 gives 3 and ignores the last column.
  Picture out(width_ / factor, height_ / factor);
  const float n = static_cast<float>(factor * factor);
  for (int y = 0; y < out.height_; ++y) {
    for (int x = 0; x < out.width_; ++x) {
      Pixel sum;
      for (int j = 0; j < factor; ++j) {
        for (int i = 0; i < factor; ++i) {
          const Pixel& p = at(x * factor + i, y * factor + j);
          sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
        }
      }
      out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    }
  }
  return out;
}

void Picture::Over(const Picture& top, int ox, int oy) {
  for (int y = 0; y < top.height_; ++y) {
    const int ty = oy + y;
    // Parts of `top` beyond the edges are skipped, so offsets may be negative; at() itself checks
    // no bounds.
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < top.width_; ++x) {
      const int tx = ox + x;
      if (tx < 0 || tx >= width_) continue;
      const Pixel& s = top.at(x, y);
      Pixel& d = at(tx, ty);
      const float k = 1 - s.a;
      d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
    }
  }
}

template <class Inside>
void Picture::KeepInside(Inside inside) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const float c = Coverage(inside, x, y);
      if (c >= 1) continue;
      Pixel& p = at(x, y);
      p = {p.r * c, p.g * c, p.b * c, p.a * c};
    }
  }
}

void Picture::KeepInsideCircle(float cx, float cy, float radius) {
  KeepInside([&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius; });
}

void Picture::KeepInsideRoundedRect(float rx, float ry, float w, float h, float radius) {
  KeepInside([&](float x, float y) {
    // Distance to the inner rectangle, zero between the corners. With rx = ry = 0 and radius 10,
    // the point (4, 2) gives dx 6 and dy 8, exactly on the arc.
    const float dx = std::max({rx + radius - x, 0.0f, x - (rx + w - radius)});
    const float dy = std::max({ry + radius - y, 0.0f, y - (ry + h - radius)});
    return x >= rx && x <= rx + w && y >= ry && y <= ry + h && dx * dx + dy * dy <= radius * radius;
  });
}

void Picture::Silhouette(engine::Color colour, float opacity) {
  for (Pixel& p : px_) {
    // The alpha of `colour` is ignored; only `opacity` scales the coverage.
    const float a = p.a * opacity;
    p = {colour.r * a, colour.g * a, colour.b * a, a};
  }
}

engine::Rect Picture::PaintedBounds() const {
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).a < 0.02f) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  // The last column and row are included, hence the + 1: columns 3 to 7 are 5 wide.
  return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
          static_cast<float>(y1 - y0 + 1)};
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  // Clamping keeps a value from spilling into the neighbouring channel when the bytes are packed.
  auto byte = [](float v) { return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width_; ++x) {
      const Pixel& p = at(x, y);
      const float inv = p.a > 0 ? 1 / p.a : 0;
      row[x] = byte(p.a) << 24 | byte(p.r * inv) << 16 | byte(p.g * inv) << 8 | byte(p.b * inv);
    }
  }
  std::error_code ec;
  // An error here is not reported on its own; if the folder is missing, the save below fails and
  // is logged.
  std::filesystem::create_directories(file.parent_path(), ec);
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) engine::Log::Error("Could not write " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace avatars
