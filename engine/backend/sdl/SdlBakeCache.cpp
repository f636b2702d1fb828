/*
 * Makes finished textures from sprite pictures and plain colours and keeps them under a text key
 * that names everything that shaped them. Get and Fill look the key up, bake on a miss through
 * Finish, and stamp the entry with the current frame. EndFrame moves that frame count on and
 * destroys what has gone unused. The cache owns the textures, so callers only borrow them, and it
 * must be destroyed before its renderer.
 */
#include "engine/backend/sdl/SdlBakeCache.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/backend/sdl/SdlTextureCache.h"

namespace engine {
namespace {

constexpr int kFramesKept = 60;

// c * m / 255, rounded.
inline std::uint32_t Mul(std::uint32_t c, std::uint32_t m) {
  // Divides by 255 without a division. 255 * 255 gives exactly 255, so a full channel under a full
  // tint stays full; 200 * 100 gives 78.
  const std::uint32_t t = c * m + 128;
  return (t + (t >> 8)) >> 8;
}

void Mirror(SDL_Surface* s, bool horizontal, bool vertical) {
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  // The pitch is in bytes and may exceed the width, so rows are stepped by it, at 4 bytes a pixel.
  const int stride = s->pitch / 4;
  if (horizontal) {
    for (int y = 0; y < s->h; ++y) {
      std::uint32_t* row = px + y * stride;
      // Stops at the middle: going the full width would swap each pair back.
      for (int x = 0; x < s->w / 2; ++x) std::swap(row[x], row[s->w - 1 - x]);
    }
  }
  if (vertical) {
    for (int y = 0; y < s->h / 2; ++y) {
      std::uint32_t* a = px + y * stride;
      std::uint32_t* b = px + (s->h - 1 - y) * stride;
      for (int x = 0; x < s->w; ++x) std::swap(a[x], b[x]);
    }
  }
}

void Tint(SDL_Surface* s, std::uint32_t rgba) {
  // The tint has red in its top byte and alpha in its lowest, while the pixels have alpha on top.
  const std::uint32_t r = rgba >> 24, g = (rgba >> 16) & 255, b = (rgba >> 8) & 255, a = rgba & 255;
  if (rgba == 0xFFFFFFFFu) return;
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  const int stride = s->pitch / 4;
  for (int y = 0; y < s->h; ++y) {
    std::uint32_t* row = px + y * stride;
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t p = row[x];  // ARGB8888
      row[x] = Mul(p >> 24, a) << 24 | Mul((p >> 16) & 255, r) << 16 | Mul((p >> 8) & 255, g) << 8 | Mul(p & 255, b);
    }
  }
}

// Every pixel fully opaque: the picture can be copied without blending.
bool Opaque(const SDL_Surface* s) {
  const auto* px = static_cast<const std::uint32_t*>(s->pixels);
  const int stride = s->pitch / 4;
  for (int y = 0; y < s->h; ++y) {
    const std::uint32_t* row = px + y * stride;
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 255) return false;
    }
  }
  return true;
}

}  // namespace

SdlBakeCache::~SdlBakeCache() {
  for (auto& [key, e] : baked_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SdlBakeCache::Get(const SdlSpriteImage& image, const SDL_Rect& src, int w, int h, std::uint32_t rgba,
                               int flip) {
  if (w <= 0 || h <= 0) return nullptr;
  char params[96];
  // Anything that changes the picture must be in the key, or two different pictures would share
  // one texture. The buffer holds even the longest 32-bit numbers.
  std::snprintf(params, sizeof params, ":%d,%d,%d,%d:%dx%d:%d:%08x", src.x, src.y, src.w, src.h, w, h, flip,
                static_cast<unsigned>(rgba));
  std::string key = image.key;
  key += params;
  auto it = baked_.find(key);
  if (it == baked_.end()) {
    SDL_Texture* t = Bake(image, src, w, h, rgba, flip);
    // A failure is not stored, so the next call tries again.
    if (!t) return nullptr;
    it = baked_.emplace(std::move(key), Entry{t, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

SDL_Texture* SdlBakeCache::Bake(const SdlSpriteImage& image, const SDL_Rect& src, int w, int h, std::uint32_t rgba,
                                int flip) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Copies the pixels with their alpha as it is; blending into the empty surface would alter them.
  // The sprite's surface is shared, so blending is switched back on afterwards.
  SDL_SetSurfaceBlendMode(image.surface, SDL_BLENDMODE_NONE);
  SDL_Rect from = src;
  SDL_BlitScaled(image.surface, &from, out, nullptr);
  SDL_SetSurfaceBlendMode(image.surface, SDL_BLENDMODE_BLEND);
  Mirror(out, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
  SDL_Texture* t = Finish(out, rgba);
  SDL_FreeSurface(out);
  return t;
}

SDL_Texture* SdlBakeCache::Fill(int w, int h, std::uint32_t rgba) {
  if (w <= 0 || h <= 0) return nullptr;
  char key[48];
  std::snprintf(key, sizeof key, "fill:%dx%d:%08x", w, h, static_cast<unsigned>(rgba));
  auto it = baked_.find(key);
  if (it == baked_.end()) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // White times the tint is the tint itself, so a fill can go through Finish like a sprite.
    SDL_FillRect(out, nullptr, 0xFFFFFFFFu);
    SDL_Texture* t = Finish(out, rgba);
    SDL_FreeSurface(out);
    if (!t) return nullptr;
    it = baked_.emplace(key, Entry{t, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture;
}

// An opaque picture is kept without its alpha channel: it is copied as it is,
// or, under a translucent tint, blended by one alpha for the whole picture,
// which the software blitter does far faster than alpha pixel by pixel.
SDL_Texture* SdlBakeCache::Finish(SDL_Surface* out, std::uint32_t rgba) {
  const std::uint32_t alpha = rgba & 255;
  if (!Opaque(out)) {
    Tint(out, rgba);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, out);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }
  // The colour is baked in with alpha forced to 255, and the tint's own alpha is left to the
  // texture. A tint alpha of 128 gives opaque pixels drawn with an alpha modulation of 128; at 255
  // blending is off altogether.
  Tint(out, rgba | 255);
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(out, SDL_PIXELFORMAT_RGB888, 0);
  if (!rgb) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, rgb);
  SDL_FreeSurface(rgb);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(alpha));
  return t;
}

void SdlBakeCache::EndFrame() {
  ++frame_;
  std::erase_if(baked_, [this](auto& kv) {
    // A picture last used in frame 10 survives while the count is at most 70 and is destroyed when
    // it reaches 71.
    if (frame_ - kv.second.lastUsed <= kFramesKept) return false;
    SDL_DestroyTexture(kv.second.texture);
    return true;
  });
}

}  // namespace engine
