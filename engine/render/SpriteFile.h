#pragma once
// Reads the pixel size an image file declares, without decoding it: the
// width and height of an SVG's root element (or of its viewBox), or the
// header of a PNG.
#include <filesystem>

namespace engine {

bool ReadImageSize(const std::filesystem::path& file, int& width, int& height);

}  // namespace engine
