// The background thumbnails: a square cut from each battle background where
// its scenery meets a corner of the board, with rounded corners and a rim.
#include <cstdio>

#include "Portraits.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFile.h"

namespace avatars {
namespace {

// The square cut from each background, in the pixels of its battlefield
// (left, top, side): scenery first, the corner of the board below it. The
// background's picture has kGroundAbove more pixels of ground above that.
constexpr float kGroundAbove = 300;
struct Cut {
  float x, y, side;
};
Cut CutOf(int band) {
  switch (band) {
    case 4: return {0, 60, 640};    // the lava river down the left side
    case 6: return {0, 0, 640};     // a tower and clouds
    default: return {0, 0, 600};
  }
}

constexpr const char* kRim =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\" viewBox=\"0 0 300 300\">"
    "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
    "<stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.55\"/>"
    "<stop offset=\"0.5\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></linearGradient></defs>"
    "<rect x=\"14\" y=\"14\" width=\"272\" height=\"272\" rx=\"28\" fill=\"url(#g)\"/>"
    "<rect x=\"10\" y=\"10\" width=\"280\" height=\"280\" rx=\"32\" fill=\"none\" stroke=\"#fff6e0\" "
    "stroke-width=\"10\"/>"
    "<rect x=\"4\" y=\"4\" width=\"292\" height=\"292\" rx=\"38\" fill=\"none\" stroke=\"#2b2233\" "
    "stroke-width=\"7\"/>"
    "<rect x=\"16\" y=\"16\" width=\"268\" height=\"268\" rx=\"24\" fill=\"none\" stroke=\"#2b2233\" "
    "stroke-width=\"3\" stroke-opacity=\"0.6\"/></svg>";

}  // namespace

bool WriteBackgroundThumbnails(const std::filesystem::path& assets, int count, const std::filesystem::path& folder) {
  bool ok = true;
  for (int band = 1; band <= count; ++band) {
    const auto file = assets / ("Sprites/Backgrounds/Background_" + std::to_string(band) + ".svg");
    int w = 0, h = 0;
    if (!engine::ReadImageSize(file, w, h)) {
      engine::Log::Error("No background at " + file.string());
      ok = false;
      continue;
    }
    const Cut cut = CutOf(band);
    const float k = kThumbSize / cut.side;
    auto whole = Picture::FromSvgFile(file, static_cast<int>(w * k), static_cast<int>(h * k));
    auto rim = Picture::FromSvgText(kRim, kThumbSize, kThumbSize);
    if (!whole || !rim) {
      ok = false;
      continue;
    }
    Picture thumb(kThumbSize, kThumbSize);
    thumb.Over(*whole, -static_cast<int>(cut.x * k), -static_cast<int>((cut.y + kGroundAbove) * k));
    thumb.KeepInsideRoundedRect(4, 4, kThumbSize - 8, kThumbSize - 8, 38);
    thumb.Over(*rim, 0, 0);
    const auto out = folder / ("newEnvironment" + std::to_string(band) + ".png");
    if (thumb.SavePng(out)) {
      engine::Log::Info("wrote " + out.string());
    } else {
      ok = false;
    }
  }
  return ok;
}

}  // namespace avatars
