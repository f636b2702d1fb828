#pragma once
// A frame buffer in memory: the SDL software renderer drawing into an
// SDL_Surface, with no display needed. Any frame drawn into it can be read
// back pixel by pixel or written to a PNG.
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/SdlRasterizer.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SdlOffscreen {
 public:
  SdlOffscreen(int width, int height);
  ~SdlOffscreen();
  SdlOffscreen(const SdlOffscreen&) = delete;
  SdlOffscreen& operator=(const SdlOffscreen&) = delete;

  // False (and logged) when the surface or the renderer could not be made.
  bool ok() const { return rasterizer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Draw(const DrawList& list);
  // Makes the file's folder when missing.
  bool SavePng(const std::filesystem::path& file) const;
  // The colour at a raster pixel (from the top-left corner).
  Color PixelAt(int x, int y) const;

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRasterizer> rasterizer_;
};

}  // namespace engine
