/*
 * Checks how a label measures its text and where its lines are drawn, using known glyph advances
 * as the yardstick. The fixture builds one label in a box of fixed size. Measurements are read
 * straight from the label, while placement is read from the draw list built for the scene, whose
 * rows count downward from the top of the screen.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class TextLabel : public testing_support::RuntimeTest {
 protected:
  Text* MakeText(const std::string& s, int size) {
    Canvas* canvas = ui_test::MakeCanvas("Canvas");
    auto* text = ui_test::MakeBox("label", &canvas->gameObject(), 100, 100, 600, 200)->AddComponent<Text>();
    text->SetText(s);
    text->SetFontSize(size);
    return text;
  }
};

TEST_F(TextLabel, PreferredWidthAddsTheGlyphAdvancesOfTheWidestLine) {
  // The seven advances add up to 7396, so the width at size 40 is 7396 / 2048 * 40, about 144.45.
  Text* text = MakeText("Level 5", 40);
  // DejaVu Sans advances in 2048ths of the em: L 1141, e 1260, v 1212,
  // l 569, space 651, 5 1303.
  const float expected = (1141 + 1260 + 1212 + 1260 + 569 + 651 + 1303) / 2048.0f * 40;
  EXPECT_FLOAT_EQ(text->preferredWidth(), expected);
  // The widest line stands in the middle, so measuring just the first or last line, or adding up
  // all three, would fail.
  text->SetText("ab\nLevel 5\nc");
  EXPECT_FLOAT_EQ(text->preferredWidth(), expected);
  EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * FontMetrics::LineHeight(40));
  text->SetFontStyle(FontStyle::Bold);
  EXPECT_GT(text->preferredWidth(), expected);
  text->SetText("");
  EXPECT_FLOAT_EQ(text->preferredWidth(), 0);
}

TEST_F(TextLabel, OutsideLatin1EachCharacterTakesADigitsWidth) {
  // The literal is split so that the 0 is not read as another digit of the hex escape. The three
  // bytes form one character, so two advances are expected, not four.
  Text* text = MakeText("\xE2\x82\xAC" "0", 20);  // "€0"
  EXPECT_FLOAT_EQ(text->preferredWidth(), 2 * 1303 / 2048.0f * 20);
}

TEST_F(TextLabel, AlignmentPlacesEachLineInTheRectangle) {
  Text* text = MakeText("1K\n250", 50);
  text->SetAlignment(TextAnchor::MiddleCenter);
  const DrawList list = DrawListBuilder::Build();
  ASSERT_EQ(list.commands.size(), 2u);
  const float lineH = FontMetrics::LineHeight(50);
  const float w1 = FontMetrics::LineWidth("1K", FontStyle::Normal, 50);
  const float w2 = FontMetrics::LineWidth("250", FontStyle::Normal, 50);
  // The box spans x 100..700 and raster rows 1620..1820 (y 100..300 up).
  EXPECT_FLOAT_EQ(list.commands[0].origin.x, 400 - w1 / 2);
  EXPECT_FLOAT_EQ(list.commands[1].origin.x, 400 - w2 / 2);
  // A block of two lines centred on row 1720 has its first line start one line height above that
  // row and its second exactly on it.
  EXPECT_FLOAT_EQ(list.commands[0].origin.y, 1720 - lineH);
  EXPECT_FLOAT_EQ(list.commands[1].origin.y, 1720);
  EXPECT_FLOAT_EQ(list.commands[0].pixelSize, 50);
  EXPECT_EQ(list.commands[1].text, "250");

  text->SetAlignment(TextAnchor::UpperRight);
  const DrawList right = DrawListBuilder::Build();
  EXPECT_FLOAT_EQ(right.commands[0].origin.x, 700 - w1);
  EXPECT_FLOAT_EQ(right.commands[0].origin.y, 1620);
}

}  // namespace
