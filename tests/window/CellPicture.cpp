/*
 * Judges window pictures by plain pixel arithmetic. SideShown counts the pixels close to each
 * health bar colour and lets the larger count decide, once one of them is big enough. The two
 * Difference functions average channel differences, either between two areas of one picture or
 * over one area of two pictures. Areas may reach past the picture's edge, so pixels are checked
 * with Inside before they are read.
 */
#include "CellPicture.h"

#include <cstdlib>

namespace window_test {
namespace {

// The fill colours of the two sides' health bars.
constexpr Rgb kPlayerBar{6, 172, 255};
constexpr Rgb kEnemyBar{238, 63, 22};
constexpr int kTolerance = 30;
// A bar shows on a few hundred pixels at the window sizes of the test; a
// fighter's own red or blue clothes on far fewer.
constexpr int kBarPixels = 120;

// Each channel must be within the tolerance on its own: the player's green of 172 accepts 142 to
// 202.
bool Near(const Rgb& p, const Rgb& c) {
  return std::abs(p.r - c.r) <= kTolerance && std::abs(p.g - c.g) <= kTolerance && std::abs(p.b - c.b) <= kTolerance;
}

bool Inside(const Picture& picture, int x, int y) { return x >= 0 && y >= 0 && x < picture.width && y < picture.height; }

}  // namespace

const char* ToString(Shown shown) {
  switch (shown) {
    case Shown::Empty: return "empty";
    case Shown::Player: return "player";
    case Shown::Enemy: return "enemy";
  }
  return "?";
}

Shown SideShown(const Picture& picture, const PixelRect& area) {
  int player = 0, enemy = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      // Pixels outside the picture count for neither side, so a clipped area can still be judged.
      if (!Inside(picture, x, y)) continue;
      const Rgb& p = picture.At(x, y);
      player += Near(p, kPlayerBar);
      enemy += Near(p, kEnemyBar);
    }
  }
  // One count of at least 120 is enough to go on; with 150 player and 40 enemy pixels the answer
  // is Player. A tie goes to Enemy.
  if (player < kBarPixels && enemy < kBarPixels) return Shown::Empty;
  return player > enemy ? Shown::Player : Shown::Enemy;
}

// The size is taken from `a` alone; `b` supplies just its corner.
double Difference(const Picture& picture, const PixelRect& a, const PixelRect& b) {
  double total = 0;
  for (int dy = 0; dy < a.height; ++dy) {
    for (int dx = 0; dx < a.width; ++dx) {
      const int ax = a.x + dx, ay = a.y + dy, bx = b.x + dx, by = b.y + dy;
      if (!Inside(picture, ax, ay) || !Inside(picture, bx, by)) {
        // The largest sum three channels can reach, so a missing pixel weighs as much as black
        // against white.
        total += 3 * 255;
        continue;
      }
      const Rgb& p = picture.At(ax, ay);
      const Rgb& q = picture.At(bx, by);
      total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  const double pixels = static_cast<double>(a.width) * a.height;
  // Dividing by three channels per pixel keeps the result within 0 to 255; an area without pixels
  // gives 0.
  return pixels > 0 ? total / (3 * pixels) : 0;
}

double Difference(const Picture& a, const Picture& b, const PixelRect& area) {
  // Pictures of different sizes get the largest difference. Past this point the sizes match, so
  // checking a position against `a` covers `b` too.
  if (a.width != b.width || a.height != b.height) return 255;
  double total = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!Inside(a, x, y)) {
        total += 3 * 255;
        continue;
      }
      const Rgb& p = a.At(x, y);
      const Rgb& q = b.At(x, y);
      total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  const double pixels = static_cast<double>(area.width) * area.height;
  return pixels > 0 ? total / (3 * pixels) : 0;
}

}  // namespace window_test
