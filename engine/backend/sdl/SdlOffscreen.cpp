/*
 * Chains three objects in memory: a 32-bit surface, a software renderer that draws into it, and a
 * rasterizer on that renderer. Frames pass down the chain, while the PNG and the pixel reads take
 * their bytes straight from the surface. If a step of the setup fails, the rasterizer stays null
 * and drawing does nothing.
 */
#include "engine/backend/sdl/SdlOffscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

SdlOffscreen::SdlOffscreen(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("No offscreen surface: ") + SDL_GetError());
    return;
  }
  rasterizer_ = std::make_unique<SdlRasterizer>(renderer_);
}

SdlOffscreen::~SdlOffscreen() {
  // Order matters: the rasterizer's caches destroy textures of this renderer, so they go while it
  // lives, and the surface goes last because the renderer draws into it.
  rasterizer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::Draw(const DrawList& list) {
  if (!rasterizer_) return;
  rasterizer_->Draw(list);
  // Presenting flushes the commands SDL has queued, so the surface holds the whole frame before it
  // is read.
  SDL_RenderPresent(renderer_);
}

bool SdlOffscreen::SavePng(const std::filesystem::path& file) const {
  if (!surface_) return false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(surface_, file.c_str()) != 0) {
    Log::Error("Could not write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color SdlOffscreen::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // The pitch counts bytes and may exceed 4 x width, so the row is found in bytes before x steps
  // in pixels.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, surface_->format, &r, &g, &b, &a);
  return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
