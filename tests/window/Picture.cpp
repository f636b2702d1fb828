/*
 * Writes the pixels to a PNG through an SDL surface, making the file's folder first.
 */
#include "Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace window_test {

bool Picture::SavePng(const std::filesystem::path& file) const {
  if (empty()) return false;
  std::vector<Rgb> copy = pixels;
  // The surface borrows the pixels, so `copy` must outlive it; a row is width * 3 bytes, unpadded.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), width, height, 24, width * 3,
                                                            SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace window_test
