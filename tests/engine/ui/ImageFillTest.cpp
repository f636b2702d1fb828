/*
 * Checks the shape a partly filled image is cut to, first as plain geometry in the unit square and
 * then as drawn output. The polygon is judged by its area and by sample points inside and outside
 * it, so a case need not spell out the corners. The last test goes through a canvas, an image and
 * the draw list builder to see that bounds and texture coordinates are cut together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/ImageFill.h"

using namespace engine;
using Method = Image::FillMethod;

namespace {

// Area of a fan polygon, by the shoelace formula.
float Area(const std::vector<Vector2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    // The index wraps so that the last corner joins the first and closes the outline.
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  // The sum's sign depends on the winding, so the absolute value lets clockwise and anticlockwise
  // polygons compare alike. The unit square sums to 2 or -2 and gives 1; an empty polygon gives 0.
  return std::abs(twice) / 2;
}

// Whether the point lies in one of the fan's triangles.
bool Covers(const std::vector<Vector2>& p, Vector2 q) {
  auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  // All triangles share p[0]: (p0, p1, p2), then (p0, p2, p3) and so on. Writing the bound as i +
  // 1 keeps the unsigned size from wrapping on an empty polygon, which covers nothing.
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    const float d1 = cross(p[0], p[i], q), d2 = cross(p[i], p[i + 1], q), d3 = cross(p[i + 1], p[0], q);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    // The point is outside a triangle only if it lies on different sides of two edges. A zero
    // counts for neither side, so points on an edge are covered, and either winding works.
    if (!(neg && pos)) return true;
  }
  return false;
}

struct FillCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  const char* name;
  Method method;
  // The side the fill starts from, read according to the method: 0 is left for Horizontal and
  // bottom for Vertical, with 1 the opposite side; for Radial360 the cases use 0 for bottom, 1 for
  // right and 2 for top.
  int origin;
  float amount;
  bool clockwise;
  float area;  // a radial fill sweeps an angle, so its area is not the amount
  std::vector<Vector2> inside, outside;  // sample points, fractions of the rectangle
};

class FillMethods : public testing::TestWithParam<FillCase> {};

TEST_P(FillMethods, ShowTheFilledShareFromTheOrigin) {
  const FillCase& c = GetParam();
  const auto poly = FillPolygon(c.method, c.origin, c.amount, c.clockwise);
  EXPECT_NEAR(Area(poly), c.area, 1e-5);
  for (Vector2 q : c.inside) EXPECT_TRUE(Covers(poly, q)) << q.x << "," << q.y;
  for (Vector2 q : c.outside) EXPECT_FALSE(Covers(poly, q)) << q.x << "," << q.y;
}

// At quarter turns symmetry makes a radial area equal to its amount. The sliver differs: 0.05 of a
// turn is 18 degrees, a triangle 0.5 high and 0.5 * 0.3249 wide, so its area is about 0.0406 and
// not 0.05.
INSTANTIATE_TEST_SUITE_P(
    AllMethods, FillMethods,
    testing::Values(
        FillCase{"HorizontalFromLeft", Method::Horizontal, 0, 0.3f, true, 0.3f, {{0.1f, 0.5f}, {0.29f, 0.9f}}, {{0.31f, 0.5f}}},
        FillCase{"HorizontalFromRight", Method::Horizontal, 1, 0.3f, true, 0.3f, {{0.9f, 0.5f}}, {{0.6f, 0.5f}}},
        FillCase{"VerticalFromBottom", Method::Vertical, 0, 0.5f, true, 0.5f, {{0.5f, 0.2f}}, {{0.5f, 0.7f}}},
        FillCase{"VerticalFromTop", Method::Vertical, 1, 0.25f, true, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.6f}}},
        // Clockwise from the bottom on screen: down, then left, then up.
        FillCase{"RadialQuarterFromBottom", Method::Radial360, 0, 0.25f, true, 0.25f, {{0.2f, 0.2f}},
                 {{0.8f, 0.2f}, {0.2f, 0.8f}}},
        FillCase{"RadialHalfFromTop", Method::Radial360, 2, 0.5f, true, 0.5f, {{0.8f, 0.5f}}, {{0.2f, 0.5f}}},
        FillCase{"RadialHalfFromTopAnticlockwise", Method::Radial360, 2, 0.5f, false, 0.5f, {{0.2f, 0.5f}},
                 {{0.8f, 0.5f}}},
        FillCase{"RadialThreeQuartersFromRight", Method::Radial360, 1, 0.75f, true, 0.75f,
                 {{0.8f, 0.2f}, {0.2f, 0.2f}, {0.2f, 0.8f}}, {{0.8f, 0.8f}}},
        // 18 degrees: a triangle reaching 0.5 tan 18 along the bottom edge.
        FillCase{"RadialSliver", Method::Radial360, 0, 0.05f, true, 0.125f * 0.3249197f, {{0.45f, 0.02f}},
                 {{0.55f, 0.02f}, {0.3f, 0.02f}}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(FillMethodsEnds, NothingAtZeroAndTheWholeRectangleAtOne) {
  for (Method m : {Method::Horizontal, Method::Vertical, Method::Radial360}) {
    EXPECT_TRUE(FillPolygon(m, 0, 0, true).empty());
    EXPECT_FLOAT_EQ(Area(FillPolygon(m, 0, 1, true)), 1);
  }
}

class FilledImageDraw : public testing_support::RuntimeTest {};

TEST_F(FilledImageDraw, HalfFilledBarDrawsItsLeftHalfWithTheMatchingPartOfTheSprite) {
  Canvas* canvas = ui_test::MakeCanvas("Canvas");
  Image* bar = ui_test::MakeImage("bar", &canvas->gameObject(), 100, 1000, 400, 40);
  bar->SetSprite(Sprite::Create("bar", 400, 40));
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Method::Horizontal);
  bar->SetFillAmount(0.5f);
  const DrawList list = DrawListBuilder::Build();
  ASSERT_EQ(list.commands.size(), 1u);
  const DrawCommand& cmd = list.commands[0];
  const Rect b = cmd.Bounds();
  EXPECT_FLOAT_EQ(b.x, 100);
  EXPECT_FLOAT_EQ(b.width, 200);
  // The bar reaches from 1000 to 1040 above the bottom of a 1920-high screen, so its upper edge is
  // 880 rows below the top.
  EXPECT_FLOAT_EQ(b.y, 1920 - 1040);  // raster rows count from the top
  EXPECT_FLOAT_EQ(b.height, 40);
  float maxU = 0;
  for (const auto& v : cmd.vertices) maxU = std::max(maxU, v.uv.x);
  // The texture has to be cut along with the shape; if u still ran to 1, the whole sprite would be
  // squeezed into the left half.
  EXPECT_FLOAT_EQ(maxU, 0.5f);

  bar->SetFillAmount(0);
  EXPECT_TRUE(DrawListBuilder::Build().commands.empty());
  bar->SetFillAmount(2);  // clamped
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1);
}

}  // namespace
