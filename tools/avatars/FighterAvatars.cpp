// The fighter avatars: the idle figure on a disc in its tier's colour with
// the melee or ranged emblem (big), the same figure as a dark silhouette
// (shadow), and head and shoulders in a round tier badge (small).
#include <algorithm>
#include <cstdio>

#include "Portraits.h"
#include "engine/core/Log.h"

namespace avatars {
namespace {

constexpr int kSupersample = 3;  // the figure is drawn this much larger and reduced

// The tier colours of the fighters' own art, grey to gold, for the discs
// and badges, so that a tier reads at a glance. The white-gold top tier
// stands on a night-blue disc instead, where it shines.
constexpr const char* kTierColour[11] = {"#8e949c", "#5fb343", "#24a597", "#3779d8", "#5450d4", "#8d45cf",
                                         "#cf45ad", "#d83c36", "#ee7b1f", "#f0bd22", "#2e2380"};
constexpr engine::Color kShadowColour{0.16f, 0.13f, 0.23f};

struct Rgb {
  int r, g, b;
};
Rgb Parse(const char* hex) {
  unsigned v = 0;
  std::sscanf(hex + 1, "%x", &v);
  return {static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255), static_cast<int>(v & 255)};
}
std::string Hex(Rgb c) {
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255),
                std::clamp(c.b, 0, 255));
  return out;
}
std::string Lighter(const char* hex, float f) {
  const Rgb c = Parse(hex);
  return Hex({static_cast<int>(c.r + (255 - c.r) * f), static_cast<int>(c.g + (255 - c.g) * f),
              static_cast<int>(c.b + (255 - c.b) * f)});
}
std::string Darker(const char* hex, float f) {
  const Rgb c = Parse(hex);
  return Hex({static_cast<int>(c.r * f), static_cast<int>(c.g * f), static_cast<int>(c.b * f)});
}

int TierOf(const std::string& name) { return std::clamp(std::atoi(name.c_str() + name.size() - 2), 0, 10); }
bool IsMelee(const std::string& name) { return name.rfind("Melee", 0) == 0; }

std::string Format(const char* pattern, auto... args) {
  char buffer[4096];
  std::snprintf(buffer, sizeof buffer, pattern, args...);
  return buffer;
}

// A disc of radius r at (cx, cy) in the tier's colour: light in the middle,
// a dark outline and a soft inner ring; the top tiers get a few glints.
std::string DiscSvg(int size, int tier, float cx, float cy, float r, float outline, bool shadowUnder) {
  const char* c = kTierColour[tier];
  std::string svg = Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
      "<defs><radialGradient id=\"d\" cx=\"%g\" cy=\"%g\" r=\"%g\" gradientUnits=\"userSpaceOnUse\">"
      "<stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"0.55\" stop-color=\"%s\"/>"
      "<stop offset=\"1\" stop-color=\"%s\"/></radialGradient></defs>"
      "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"url(#d)\" stroke=\"#2b2233\" stroke-width=\"%g\"/>"
      "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.45\" "
      "stroke-width=\"%g\"/>",
      size, size, size, size, cx, cy - r * 0.25f, r * 1.15f, Lighter(c, tier == 10 ? 0.45f : 0.78f).c_str(),
      Lighter(c, tier == 10 ? 0.2f : 0.42f).c_str(),
      c, cx, cy, r, outline, cx, cy, r - outline * 1.4f, outline * 0.6f);
  if (shadowUnder) {
    svg += Format("<ellipse cx=\"%g\" cy=\"%g\" rx=\"%g\" ry=\"%g\" fill=\"%s\" fill-opacity=\"0.45\"/>", cx,
                  cy + r * 0.98f, r * 0.5f, r * 0.09f, Darker(c, 0.45f).c_str());
  }
  if (tier >= 8) {
    const char* glint = tier == 10 ? "#ffe066" : "#ffffff";
    for (auto [dx, dy, k] : {std::tuple{-0.62f, -0.55f, 0.13f}, {0.66f, -0.4f, 0.1f}, {0.55f, 0.5f, 0.08f},
                             {-0.7f, 0.25f, 0.06f}}) {
      const float x = cx + dx * r, y = cy + dy * r, s = k * r, q = s * 0.28f;
      svg += Format("<path d=\"M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g Z\" fill=\"%s\"/>",
                    x, y - s, x + q, y - q, x + s, y, x + q, y + q, x, y + s, x - q, y + q, x - s, y, x - q, y - q, x,
                    y - s, glint);
    }
  }
  return svg + "</svg>";
}

std::string RingSvg(int size, float cx, float cy, float r, float outline) {
  return Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">"
      "<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"none\" stroke=\"#2b2233\" stroke-width=\"%g\"/></svg>",
      size, size, size, size, cx, cy, r, outline);
}

bool Save(const Picture& picture, const std::filesystem::path& file) {
  if (!picture.SavePng(file)) return false;
  engine::Log::Info("wrote " + file.string());
  return true;
}

}  // namespace

bool WriteFighterAvatars(const std::vector<FighterPose>& poses, const std::filesystem::path& assets,
                         const std::filesystem::path& folder) {
  // Big: the figures stand with their feet at the bottom of the disc, each
  // filling its room, the lower tiers a little smaller than the higher.
  constexpr float kDiscX = 180, kDiscY = 172, kDiscR = 150, kFeetY = 318, kTop = 30, kHalfWidth = 160;
  const auto scaleOf = [&](const FighterPose& p) {  // pixels a world unit
    const float half = std::max(p.hip.x - p.bounds.x, p.bounds.x + p.bounds.width - p.hip.x);
    const float fit = std::min((kFeetY - kTop) / p.bounds.height, kHalfWidth / half);
    return fit * (0.84f + 0.016f * TierOf(p.name));
  };
  const auto emblemFile = [&](bool melee) {
    return assets / (melee ? "Sprites/UI/Icons/emblem_melee.svg" : "Sprites/UI/Icons/emblem_ranged.svg");
  };
  bool ok = true;
  for (const FighterPose& p : poses) {
    const int tier = TierOf(p.name);
    const bool melee = IsMelee(p.name);
    const float scale = scaleOf(p);
    const float world = kBigSize / scale;
    const engine::Vector2 centre{p.hip.x, p.bounds.y + (kFeetY - kBigSize / 2.0f) / scale};
    const Picture figure = FighterStage::Render(p.name, centre, world, kBigSize * kSupersample).Reduced(kSupersample);

    auto big = Picture::FromSvgText(DiscSvg(kBigSize, tier, kDiscX, kDiscY, kDiscR, 7, true), kBigSize, kBigSize);
    auto emblem = Picture::FromSvgFile(emblemFile(melee), 84, 84);
    if (!big || !emblem) {
      engine::Log::Error("The disc or the emblem of " + p.name + " did not draw");
      return false;
    }
    big->Over(figure, 0, 0);
    big->Over(*emblem, 8, kBigSize - 84 - 26);
    ok &= Save(*big, folder / "big" / (p.name + ".png"));

    Picture shadow = figure;
    shadow.Silhouette(kShadowColour, 0.92f);
    ok &= Save(shadow, folder / "shadow" / (p.name + ".png"));

    // Small: head and shoulders, each bust framed alike from its own head
    // and hip, inside a round badge.
    constexpr float kC = kSmallSize / 2.0f, kR = 70, kHeadY = 106;
    const float bust = 60 / std::max(0.1f, p.head.y - p.hip.y);
    const engine::Vector2 bustCentre{p.head.x + 6 / bust, p.head.y + (kHeadY - kC) / bust};
    Picture head = FighterStage::Render(p.name, bustCentre, kSmallSize / bust, kSmallSize * kSupersample)
                       .Reduced(kSupersample);
    head.KeepInsideCircle(kC, kC, kR - 2);
    auto small = Picture::FromSvgText(DiscSvg(kSmallSize, tier, kC, kC, kR, 6, false), kSmallSize, kSmallSize);
    auto ring = Picture::FromSvgText(RingSvg(kSmallSize, kC, kC, kR, 6), kSmallSize, kSmallSize);
    auto badge = Picture::FromSvgFile(emblemFile(melee), 48, 48);
    if (!small || !ring || !badge) return false;
    small->Over(head, 0, 0);
    small->Over(*ring, 0, 0);
    small->Over(*badge, kSmallSize - 48 - 2, kSmallSize - 48 - 2);
    ok &= Save(*small, folder / "small" / (p.name + ".png"));
  }
  return ok;
}

}  // namespace avatars
