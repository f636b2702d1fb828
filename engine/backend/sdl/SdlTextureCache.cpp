/*
 * Loads a sprite's picture on the first request and answers later ones from a map keyed by file
 * and size. Loading decodes the file into a surface, converts it to one pixel format and uploads a
 * texture from it. The map owns both, and the destructor frees them, so the renderer has to
 * outlive this cache.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

SdlTextureCache::~SdlTextureCache() {
  for (auto& [key, image] : images_) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    if (image.surface) SDL_FreeSurface(image.surface);
  }
}

const SdlSpriteImage* SdlTextureCache::Get(const Sprite& sprite) {
  if (sprite.file.empty()) return nullptr;
  std::string key = sprite.file.string() + "@" + std::to_string(static_cast<int>(sprite.rect.width)) + "x" +
                    std::to_string(static_cast<int>(sprite.rect.height));
  auto it = images_.find(key);
  // A failed load is stored as well, which keeps a broken file from being read and logged every
  // frame. Entries are not erased and map nodes do not move, so the returned pointer holds for the
  // cache's life.
  if (it == images_.end()) it = images_.emplace(key, Load(sprite, key)).first;
  return it->second.texture ? &it->second : nullptr;
}

SdlSpriteImage SdlTextureCache::Load(const Sprite& sprite, std::string key) {
  SdlSpriteImage image;
  image.key = std::move(key);
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
    const int w = static_cast<int>(std::lround(sprite.rect.width));
    const int h = static_cast<int>(std::lround(sprite.rect.height));
    // Only SVG is rasterised to the requested size; other formats keep the size in their file. The
    // 0 leaves closing the stream to the line below, which serves both loaders.
    loaded = sprite.file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(file, w, h) : IMG_Load_RW(file, 0);
    SDL_RWclose(file);
  }
  if (loaded) {
    image.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (!image.surface) {
    Log::Warning("Sprite '" + sprite.path + "' could not be loaded from " + sprite.file.string() + ": " +
                 IMG_GetError() + "; drawn as a plain rectangle");
    return image;
  }
  image.texture = SDL_CreateTextureFromSurface(renderer_, image.surface);
  if (!image.texture) {
    Log::Warning("Sprite '" + sprite.path + "': no texture: " + SDL_GetError());
    // The surface stays in the image for the destructor to free, though Get answers null without a
    // texture.
    return image;
  }
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return image;
}

}  // namespace engine
