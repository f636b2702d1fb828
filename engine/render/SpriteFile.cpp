/*
 * Gets an image's size from a small part of its content. ReadImageSize() picks the format by
 * extension: a ".png" has its first 24 bytes read, and other files are read whole as SVG text.
 * Both paths report success only for a width and height above 0.
 */
#include "engine/render/SpriteFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine {
namespace {

bool PngSize(const std::string& head, int& width, int& height) {
  // A PNG has an 8-byte signature, whose bytes 1 to 3 are "PNG", then 8 bytes of chunk length and
  // type, then width and height: 24 bytes in all.
  if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return false;
  auto be32 = [&](std::size_t at) {
    // Big-endian: bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080. The casts matter because a plain
    // char may be signed, and a byte above 127 would then spread its sign over the higher bits.
    return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
           (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
  };
  width = be32(16);
  height = be32(20);
  return width > 0 && height > 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The quoted value of the attribute `name` in `tag`: at the first blank that
// the name, optional blanks, '=', optional blanks and a quote follow, up to
// the next quote of either kind.
bool Attribute(const std::string& tag, std::string_view name, std::string& out) {
  const std::size_t n = tag.size();
  for (std::size_t blank = 0; blank < n; ++blank) {
    // Asking for a blank before the name keeps "width" from matching inside "stroke-width".
    if (!IsBlank(tag[blank])) continue;
    std::size_t i = blank + 1;
    // i is at most n here, a position compare() still accepts; past n it would throw.
    if (tag.compare(i, name.size(), name) != 0) continue;
    i += name.size();
    while (i < n && IsBlank(tag[i])) ++i;
    if (i == n || tag[i] != '=') continue;
    ++i;
    while (i < n && IsBlank(tag[i])) ++i;
    if (i == n || (tag[i] != '"' && tag[i] != '\'')) continue;
    const std::size_t start = i + 1;
    const std::size_t end = tag.find_first_of("\"'", start);
    if (end == std::string::npos) continue;
    out = tag.substr(start, end - start);
    return true;
  }
  return false;
}

bool SvgSize(const std::string& text, int& width, int& height) {
  const auto open = text.find("<svg");
  if (open == std::string::npos) return false;
  const auto close = text.find('>', open);
  // Cut to the opening tag, so attributes of inner elements are not seen. Without a '>' the rest
  // of the text is taken.
  const std::string tag = text.substr(open, close == std::string::npos ? std::string::npos : close - open);
  std::string w, h, box;
  if (Attribute(tag, "width", w) && Attribute(tag, "height", h)) {
    // strtod stops at the first character that is not part of the number, so "64px" gives 64, and
    // text with no leading number gives 0, which the final check refuses.
    width = static_cast<int>(std::lround(std::strtod(w.c_str(), nullptr)));
    height = static_cast<int>(std::lround(std::strtod(h.c_str(), nullptr)));
  } else if (Attribute(tag, "viewBox", box)) {
    float x = 0, y = 0, bw = 0, bh = 0;
    // The first format takes numbers parted by blanks. For "0, 0, 64, 64" it stops at the first
    // comma, and the second format reads all four.
    if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) != 4 &&
        std::sscanf(box.c_str(), "%f,%f,%f,%f", &x, &y, &bw, &bh) != 4) {
      return false;
    }
    width = static_cast<int>(std::lround(bw));
    height = static_cast<int>(std::lround(bh));
  } else {
    return false;
  }
  return width > 0 && height > 0;
}

}  // namespace

bool ReadImageSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  if (file.extension() == ".png") {
    std::string head(24, '\0');
    in.read(head.data(), 24);
    // Shrinks the buffer to what was read, so that a shorter file fails the length check instead
    // of passing on zero padding.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return PngSize(head, width, height);
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return SvgSize(text, width, height);
}

}  // namespace engine
