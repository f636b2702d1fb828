/*
 * Takes sprites from loading to the draw list and compares the outcome in raster pixels. The
 * fixture puts a camera of orthographic size 6.5 in the scene before each test, and the expected
 * positions and widths rest on it. The drawing tests change an object or its renderer and then
 * build a new draw list, since bounds read earlier do not follow later changes.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

class Sprites : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(6.5f);
  }
  // The one shape drawn, as raster bounds.
  Rect DrawnBounds() {
    // A wrong count fails without stopping the test, so an empty list yields an empty Rect instead
    // of an index past the end.
    const DrawList list = DrawListBuilder::Build();
    EXPECT_EQ(list.commands.size(), 1u);
    return list.commands.empty() ? Rect{} : list.commands[0].Bounds();
  }
};

constexpr float kPixelsPerUnit = 1920.0f / 13;  // on the 6.5 camera

TEST_F(Sprites, LoadBySvgPathWithTheDeclaredPixelSize) {
  auto cell = Resources::Load<Sprite>("Sprites/Demo/cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->rect, (Rect{0, 0, 100, 100}));
  EXPECT_EQ(cell->pivot, (Vector2{50, 50}));
  EXPECT_FLOAT_EQ(cell->pixelsPerUnit, 100);
  EXPECT_EQ(cell->size(), (Vector2{1, 1}));
  auto bar = Resources::Load<Sprite>("Sprites/Demo/bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->rect, (Rect{0, 0, 400, 40}));
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Demo/missing"), nullptr);
}

TEST_F(Sprites, DrawnAtThePivotScaledAndFilled) {
  auto* g = GameObject::Create("fighter");
  g->transform().SetPosition({1, -2, 0});
  auto* r = g->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create("square", 100, 100));
  r->SetColor({1, 0, 0, 0.5f});
  Rect b = DrawnBounds();
  // The unit square centred on (1, -2) starts at x 0.5 and has its top at y -1.5. Raster y grows
  // downwards, so that top lies 1.5 units below the centre line at 960.
  EXPECT_NEAR(b.x, 540 + 0.5f * kPixelsPerUnit, 1e-3);
  EXPECT_NEAR(b.y, 960 + 1.5f * kPixelsPerUnit, 1e-3);
  EXPECT_NEAR(b.width, kPixelsPerUnit, 1e-3);

  g->transform().SetLocalScale({2, 2, 1});
  EXPECT_NEAR(DrawnBounds().width, 2 * kPixelsPerUnit, 1e-3);

  EXPECT_FLOAT_EQ(r->GetFloat("_FillAmount"), 1);
  EXPECT_FLOAT_EQ(r->GetFloat("_Other"), 0);
  r->SetFloat("_FillAmount", 0.25f);
  // At scale 2 the sprite spans x 0 to 2, and a quarter of those 2 units leaves 0.5.
  b = DrawnBounds();
  EXPECT_NEAR(b.x, 540, 1e-3);  // still from the left edge
  EXPECT_NEAR(b.width, 0.5f * kPixelsPerUnit, 1e-3);
  r->SetFloat("_FillAmount", 0);
  EXPECT_TRUE(DrawListBuilder::Build().commands.empty());
}

TEST_F(Sprites, FlipMirrorsAboutThePivot) {
  auto* g = GameObject::Create("arrow");
  auto* r = g->AddComponent<SpriteRenderer>();
  r->SetSprite(Sprite::Create("offset", 100, 100, {0, 0}));  // pivot at the bottom-left corner
  Rect b = DrawnBounds();
  EXPECT_NEAR(b.x, 540, 1e-3);
  r->SetFlipX(true);
  b = DrawnBounds();
  // With the pivot on world x 0 the sprite covers 0 to 1; mirrored it covers -1 to 0.
  EXPECT_NEAR(b.x, 540 - kPixelsPerUnit, 1e-3);
  // The texture runs the other way: the left edge shows the sprite's right.
  const DrawCommand cmd = DrawListBuilder::Build().commands[0];
  EXPECT_LT(cmd.vertices[1].position.x, cmd.vertices[0].position.x);
  EXPECT_FLOAT_EQ(cmd.vertices[1].uv.x, 1);
}

}  // namespace
