#pragma once
// Lines of text for one SDL renderer, drawn with SDL2_ttf in DejaVu Sans
// (and Bold) from /usr/share/fonts/truetype/dejavu, in their colour (the
// alpha is left to the copy). Fonts are opened per pixel size on first use; a rendered line is
// kept while it is drawn and dropped after some frames without use. Kerning
// is off, so lines take the widths of the engine's font metrics.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextCache {
 public:
  explicit SdlTextCache(SDL_Renderer* renderer);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  // None (texture empty) when the font is missing or the text is empty.
  // With an outline of `outline` pixels the line is the glyphs grown by
  // that much on every side (the ring and the glyph in one colour), and
  // 2 x outline pixels wider and taller.
  Line Get(const std::string& text, FontStyle style, int pixelSize, std::uint32_t rgb, int outline = 0);
  // Drops the lines not drawn for a while; call once per frame.
  void EndFrame();

  static const char* FontFile(FontStyle style);

 private:
  TTF_Font* Font(FontStyle style, int pixelSize, int outline);

  struct Entry {
    Line line;
    int lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  std::map<std::tuple<FontStyle, int, int>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> lines_;
  int frame_ = 0;
};

}  // namespace engine
