/*
 * Tests how the size of an image is read from the file itself, for SVG text and for a PNG header.
 * Each case writes a small file into a temporary folder, calls ReadImageSize and compares the
 * result. For SVG a usable width and height win, and otherwise the last two numbers of the viewBox
 * are used.
 */
#include "engine/render/SpriteFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/storage/TempFolder.h"

namespace {

struct SvgCase {
  const char* name;
  const char* text;
  bool read;
  int width, height;
};

class SvgSize : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSize, ComesFromTheRootElement) {
  const SvgCase& c = GetParam();
  engine::test::TempFolder folder;
  const auto file = folder / "image.svg";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read.
  std::ofstream(file, std::ios::binary) << c.text;
  int width = -1, height = -1;
  EXPECT_EQ(engine::ReadImageSize(file, width, height), c.read);
  // On failure the two sizes are left unchecked, and the zeros in those cases are only fillers.
  if (c.read) {
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
  }
}

// Fractions round to the nearest whole number: 7.6 by 3.4 becomes 8 by 3. A lone width is not
// mixed with the viewBox: width 5 with a box of 9 by 4 gives 9 by 4.
INSTANTIATE_TEST_SUITE_P(
    Files, SvgSize,
    testing::Values(
        SvgCase{"WidthAndHeight", R"(<svg xmlns="x" width="48" height="20">)", true, 48, 20},
        SvgCase{"SingleQuotesAndBlanks", "<svg\twidth = '7.6'\nheight\t=\t'3.4' >", true, 8, 3},
        SvgCase{"QuotesOfEitherKindEndAValue", R"(<svg width="12' height='5">)", true, 12, 5},
        SvgCase{"ViewBoxWithoutSize", R"(<svg viewBox="0 0 64 32">)", true, 64, 32},
        SvgCase{"ViewBoxWithCommas", R"(<svg viewBox="0,0,10,30">)", true, 10, 30},
        SvgCase{"ViewBoxWhenOnlyTheWidthIsGiven", R"(<svg width="5" viewBox="0 0 9 4">)", true, 9, 4},
        SvgCase{"NamesNeedABlankBefore", R"(<svg stroke-width="3" data-height="2" viewBox="0 0 6 6">)", true, 6, 6},
        SvgCase{"OnlyTheSvgTagCounts", R"(<?xml version="1.0"?><svg viewBox="0 0 2 3"><rect width="9" height="9"/>)",
                true, 2, 3},
        SvgCase{"AnUnclosedValueIsSkipped", R"(<svg width="4" height="6 viewBox="0 0 1 1">)", true, 4, 6},
        SvgCase{"UnquotedValues", "<svg width=4 height=6>", false, 0, 0},
        SvgCase{"ZeroSize", R"(<svg width="0" height="3">)", false, 0, 0},
        SvgCase{"NoSvgElement", "<html width=\"3\" height=\"3\">", false, 0, 0},
        SvgCase{"ShortViewBox", R"(<svg viewBox="0 0 5">)", false, 0, 0}),
    [](const testing::TestParamInfo<SvgCase>& info) { return std::string(info.param.name); });

TEST(ImageSize, PngHeader) {
  engine::test::TempFolder folder;
  const auto file = folder / "image.png";
  // Just the signature and the start of the first chunk, with no pixel data. Width and height are
  // big-endian at bytes 16 and 20, so 0, 0, 1, 2 reads as 1 * 256 + 2 = 258.
  const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0,    0,   1,   2,   0,    0,    0,    40};
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
  int width = 0, height = 0;
  ASSERT_TRUE(engine::ReadImageSize(file, width, height));
  EXPECT_EQ(width, 258);
  EXPECT_EQ(height, 40);
}

TEST(ImageSize, MissingFile) {
  int width = 0, height = 0;
  // A file that cannot be opened is reported through the return value, not by an exception.
  EXPECT_FALSE(engine::ReadImageSize("/nonexistent/image.svg", width, height));
}

}  // namespace
