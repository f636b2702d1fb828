// A picture drawn on a quarter-turned rectangle (the tutorial's arrow along
// a row of the board) shows turned, not copied upright into the rectangle.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"

namespace {

using namespace engine;

using TurnedPicture = testing_support::RuntimeTest;

TEST_F(TurnedPicture, AnArrowTurnedAQuarterPointsLeftAlongItsRectangle) {
  // The arrow (120 x 340, its head at the top, its shaft a middle band)
  // over a 340 x 120 rectangle, its top edge on the rectangle's left side.
  DrawCommand arrow;
  arrow.color = Color::white();
  arrow.sprite = Resources::Load<Sprite>("Sprites/UI/Tutorial/drag_arrow");
  ASSERT_NE(arrow.sprite, nullptr);
  // In the order an interface picture gives its corners.
  arrow.vertices = {{{440, 220}, {0, 1}}, {{440, 100}, {1, 1}}, {{100, 100}, {1, 0}}, {{100, 220}, {0, 0}}};
  DrawList list;
  list.width = 540, list.height = 320;
  list.clearColor = {0, 1, 0, 1};
  list.commands.push_back(arrow);
  SdlOffscreen surface(list.width, list.height);
  ASSERT_TRUE(surface.ok());
  surface.Draw(list);
  const auto painted = [&surface](int x, int y) {
    const Color c = surface.PixelAt(x, y);
    return c.r > 0.3f || c.g < 0.7f;  // not the green behind
  };
  // Along the middle row the arrow runs end to end; copied upright, only
  // the shaft's band would cross it.
  EXPECT_TRUE(painted(120, 160)) << "the head at the left end";
  EXPECT_TRUE(painted(420, 160)) << "the shaft's tail at the right end";
  // The head is as tall as the rectangle, the shaft narrower.
  EXPECT_TRUE(painted(178, 116));
  EXPECT_FALSE(painted(400, 116));
}

}  // namespace
