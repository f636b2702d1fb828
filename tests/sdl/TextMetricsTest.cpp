// The engine measures texts from a table of the fonts' advance widths; what
// SDL2_ttf draws with the same fonts must agree with it.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/ui/FontMetrics.h"

using namespace engine;

namespace {

TEST(TextMetrics, TableWidthsMatchTheRenderedFonts) {
  ASSERT_EQ(TTF_Init(), 0);
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    for (int size : {24, 48, 96}) {
      TTF_Font* font = TTF_OpenFont(SdlTextCache::FontFile(style), size);
      ASSERT_NE(font, nullptr) << TTF_GetError();
      TTF_SetFontKerning(font, 0);
      TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
      for (const char* text : {"Level 25", "No ads available", "1.5K", "Map is full", "Merge Fight!"}) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, text, &w, &h), 0);
        const float ours = FontMetrics::LineWidth(text, style, static_cast<float>(size));
        EXPECT_NEAR(w, ours, 0.02f * ours + 2) << text << " at " << size;
        EXPECT_NEAR(h, FontMetrics::LineHeight(static_cast<float>(size)), 2) << size;
      }
      TTF_CloseFont(font);
    }
  }
  TTF_Quit();
}

}  // namespace
