#pragma once
// A picture read back from the screen: RGB pixels, rows from the top.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace window_test {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;  // from the top-left corner
};

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;  // width * height, row by row

  bool empty() const { return pixels.empty(); }
  const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Kept for a person to look at; false when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace window_test
