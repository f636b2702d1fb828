/*
 * Turns a string into a texture at most once while it stays in use. A request looks for a finished
 * line first, then for an opened font, and only then renders and uploads. Each hit stamps the line
 * with the current frame number, which the end of the frame advances and uses to find stale lines.
 * Fonts stay open until the cache is destroyed.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFramesKept = 120;

}  // namespace

const char* SdlTextCache::FontFile(FontStyle style) {
  return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  // SDL2_ttf is started only if nobody has started it yet.
  ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("SDL2_ttf did not start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : lines_) SDL_DestroyTexture(entry.line.texture);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
}

// The outline is part of the key because SDL2_ttf keeps it as a setting of the font object, so
// plain and outlined text need separate ones.
TTF_Font* SdlTextCache::Font(FontStyle style, int pixelSize, int outline) {
  const auto key = std::make_tuple(style, pixelSize, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = ttfReady_ ? TTF_OpenFont(FontFile(style), pixelSize) : nullptr;
  if (font) {
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
  } else if (ttfReady_) {
    Log::Warning(std::string("Font ") + FontFile(style) + " did not open: " + TTF_GetError() + "; texts are not drawn");
  }
  // A font that failed is stored as null too, so it is neither opened nor logged again for the
  // same key.
  fonts_.emplace(key, font);
  return font;
}

SdlTextCache::Line SdlTextCache::Get(const std::string& text, FontStyle style, int pixelSize, std::uint32_t rgb,
                                     int outline) {
  if (text.empty() || pixelSize <= 0) return {};
  // The text comes last: it may contain colons itself, while the numbers before it cannot, so
  // different requests never share a key.
  const std::string key = std::to_string(static_cast<int>(style)) + ":" + std::to_string(pixelSize) + ":" +
                          std::to_string(outline) + ":" + std::to_string(rgb) + ":" + text;
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.line;
  }
  TTF_Font* font = Font(style, pixelSize, outline);
  if (!font) return {};
  // Unpacks 0xRRGGBB: 0xFF8000 becomes 255, 128, 0.
  const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!surface) return {};
  Line line;
  line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  line.width = surface->w;
  line.height = surface->h;
  SDL_FreeSurface(surface);
  // Failures from here or above are not cached, so the next request renders again.
  if (!line.texture) return {};
  SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
  lines_.emplace(key, Entry{line, frame_});
  return line;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  std::erase_if(lines_, [this](auto& kv) {
    // A line last used in frame 10 survives until the counter reaches 131, when the difference
    // first exceeds 120.
    if (frame_ - kv.second.lastUsed <= kFramesKept) return false;
    SDL_DestroyTexture(kv.second.line.texture);
    return true;
  });
}

}  // namespace engine
