/*
 * Measures text from fixed width tables, keeping no state between calls. LineWidth walks a UTF-8
 * string: NextCodePoint decodes one code point and moves the index on, Advance looks its width up
 * in the table of the face, and the sum in ems is scaled by the size.
 */
#include "engine/ui/FontMetrics.h"

#include <cstdint>

namespace engine {
namespace {

// Advance widths of DejaVu Sans and DejaVu Sans Bold, in font units (2048 to
// the em), as the fonts' horizontal metrics give them.
// Regular: U+0020..U+007E, then U+00A0..U+00FF.
constexpr std::uint16_t kRegular[191] = {
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253,
    1300, 1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716, 651,
    821, 1303, 1303, 1303, 1303, 690, 1024, 1024, 2048, 965, 1253, 1716, 739, 2048, 1024, 1024,
    1716, 821, 821, 1024, 1303, 1303, 651, 1024, 821, 965, 1253, 1985, 1985, 1985, 1087, 1401,
    1401, 1401, 1401, 1401, 1401, 1995, 1430, 1294, 1294, 1294, 1294, 604, 604, 604, 604, 1587,
    1532, 1612, 1612, 1612, 1612, 1612, 1716, 1612, 1499, 1499, 1499, 1499, 1251, 1239, 1290, 1255,
    1255, 1255, 1255, 1255, 1255, 2011, 1126, 1260, 1260, 1260, 1260, 569, 569, 569, 569, 1253,
    1298, 1253, 1253, 1253, 1253, 1253, 1716, 1253, 1298, 1298, 1298, 1298, 1212, 1300, 1212,
};

// Bold: U+0020..U+007E, then U+00A0..U+00FF.
constexpr std::uint16_t kBold[191] = {
    713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716, 778, 850, 778, 748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819, 819, 1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936, 748, 936, 1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891, 1466, 1458, 702, 702, 1362, 702, 2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716, 713,
    934, 1425, 1425, 1303, 1425, 748, 1024, 1024, 2048, 1155, 1323, 1716, 850, 2048, 1024, 1024,
    1716, 897, 897, 1024, 1507, 1303, 778, 1024, 897, 1155, 1323, 2120, 2120, 2120, 1188, 1585,
    1585, 1585, 1585, 1585, 1585, 2222, 1503, 1399, 1399, 1399, 1399, 762, 762, 762, 762, 1716,
    1714, 1741, 1741, 1741, 1741, 1741, 1716, 1741, 1663, 1663, 1663, 1663, 1483, 1511, 1473, 1382,
    1382, 1382, 1382, 1382, 1382, 2146, 1214, 1389, 1389, 1389, 1389, 702, 702, 702, 702, 1407,
    1458, 1407, 1407, 1407, 1407, 1407, 1716, 1407, 1458, 1458, 1458, 1458, 1335, 1466, 1335,
};

constexpr float kUnitsPerEm = 2048;
constexpr float kAscent = 1901, kDescent = 483;  // both faces

// The next code point of UTF-8 text, or U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  // Plain char may be signed, so without the cast a byte such as 0xC3 could turn negative and fail
  // the tests below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  // Reads without a bounds check: the caller must pass i below s.size(), as LineWidth's loop does.
  const unsigned char b = byte(i++);
  // The top bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110 three.
  // Anything else, such as a stray continuation byte, gives -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the five, four or three payload bits of a lead byte. For C3 A9 the lead leaves 3, then 3
  // * 64 + 0x29 gives U+00E9.
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so the next call decodes it as a start of its own.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(i++) & 0x3F);
  }
  return cp;
}

}  // namespace

float FontMetrics::Advance(char32_t c, FontStyle style) {
  const std::uint16_t* table = style == FontStyle::Bold ? kBold : kRegular;
  std::uint16_t units;
  if (c >= 0x20 && c <= 0x7E) {
    units = table[c - 0x20];
  } else if (c >= 0xA0 && c <= 0xFF) {
    // The second range begins after the 95 entries of the first: U+00E9 reads entry 95 + 73 = 168.
    units = table[95 + (c - 0xA0)];
  } else {
    units = table['0' - 0x20];  // a digit's width for anything else
  }
  return units / kUnitsPerEm;
}

float FontMetrics::LineWidth(std::string_view utf8, FontStyle style, float size) {
  float em = 0;
  // The loop has no step of its own; it ends because NextCodePoint consumes at least one byte,
  // even from broken text.
  for (std::size_t i = 0; i < utf8.size();) em += Advance(NextCodePoint(utf8, i), style);
  return em * size;
}

float FontMetrics::Ascent(float size) { return kAscent / kUnitsPerEm * size; }
// 2384 / 2048 is about 1.164 ems, so size 20 gives a line about 23.3 high.
float FontMetrics::LineHeight(float size) { return (kAscent + kDescent) / kUnitsPerEm * size; }

}  // namespace engine
