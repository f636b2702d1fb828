/*
 * Tests the geometry under the colliders in two layers. Plain Shape2D values are checked for
 * overlap and containment without a runtime, while the ColliderShape tests build real objects and
 * look at the world shape that comes from transform, offset and size. The numbers sit just either
 * side of a boundary, so a small change in a comparison or in the scaling shows up.
 */
#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestSupport.h"
#include "RuntimeFixture.h"
#include "engine/physics/Shape2D.h"

using engine::Shape2D;
using engine::Vector2;
using engine::Vector3;
using namespace physics_test;

namespace {

TEST(Shape2DOverlap, CirclesAndBoxes) {
  struct Case {
    const char* what;
    Shape2D a, b;
    bool overlap;
  };
  // Boxes are given by centre and full size, so {2, 2} reaches 1 from its centre. For the corner
  // cases the nearest box point is (1, 1): a circle at 1.8 is about 1.13 away and misses with
  // radius 1, one at 1.6 is about 0.85 away and hits.
  const Case cases[] = {
      {"circles apart", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2.1f, 0}, 1), false},
      {"circles touching", Shape2D::Circle({0, 0}, 1), Shape2D::Circle({2, 0}, 1), true},
      {"circle inside circle", Shape2D::Circle({0, 0}, 3), Shape2D::Circle({1, 0}, 0.5f), true},
      {"circle beside a box edge", Shape2D::Circle({1.9f, 0}, 1), Shape2D::Box({0, 0}, {2, 2}), true},
      {"circle off a box edge", Shape2D::Circle({2.1f, 0}, 1), Shape2D::Box({0, 0}, {2, 2}), false},
      // The bounds overlap at the corner, the shapes do not.
      {"circle off a box corner", Shape2D::Circle({1.8f, 1.8f}, 1), Shape2D::Box({0, 0}, {2, 2}), false},
      {"circle on a box corner", Shape2D::Circle({1.6f, 1.6f}, 1), Shape2D::Box({0, 0}, {2, 2}), true},
      {"circle inside a box", Shape2D::Circle({0, 0}, 0.1f), Shape2D::Box({0, 0}, {4, 4}), true},
      {"box inside a circle", Shape2D::Box({0, 0}, {0.2f, 0.2f}), Shape2D::Circle({0, 0}, 3), true},
      {"boxes overlapping", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({1.5f, 1.5f}, {2, 2}), true},
      {"boxes apart on y", Shape2D::Box({0, 0}, {2, 2}), Shape2D::Box({0, 2.5f}, {2, 2}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shape2D::Overlap(c.a, c.b), c.overlap);
    // Swapping the arguments must not change the answer, whichever kind of shape comes first.
    EXPECT_EQ(Shape2D::Overlap(c.b, c.a), c.overlap);
  }
}

TEST(Shape2DContains, PointsInsideAndOutside) {
  const Shape2D circle = Shape2D::Circle({1, 1}, 1);
  // 0.7 on both axes is about 0.99 from the centre, 0.8 is about 1.13.
  EXPECT_TRUE(circle.Contains({1.7f, 1.7f}));
  EXPECT_FALSE(circle.Contains({1.8f, 1.8f}));  // inside the bounds, outside the circle
  const Shape2D box = Shape2D::Box({0, 0}, {2, 4});
  // Exactly the corner of the box: edges count as inside.
  EXPECT_TRUE(box.Contains({1, 2}));
  EXPECT_FALSE(box.Contains({1.01f, 0}));
  EXPECT_FALSE(box.Contains({0, -2.01f}));
}

class ColliderShape : public testing_support::RuntimeTest {};

TEST_F(ColliderShape, FollowsTheWorldTransformOfItsObject) {
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->transform().SetPosition({10, 0});
  parent->transform().SetLocalScale({-2, 0.5f, 1});
  engine::CircleCollider2D* circle = Circle("circle", {0, 0}, 1, parent);
  circle->transform().SetLocalPosition({1, 2});
  circle->offset = {0.5f, 1};

  // Local position plus offset is (1.5, 3). Scaled by (-2, 0.5) and moved by the parent's 10 on x,
  // the centre lands at (7, 1.5).
  const Shape2D s = circle->WorldShape();
  // The offset goes through the whole transform: x mirrored and doubled, y halved.
  EXPECT_FLOAT_EQ(s.center.x, 10 - 2 * 1.5f);
  EXPECT_FLOAT_EQ(s.center.y, 0.5f * 3);
  EXPECT_FLOAT_EQ(s.radius, 2);  // the larger of |x| and |y| scale

  auto* box = circle->gameObject().AddComponent<engine::BoxCollider2D>();
  box->size = {1, 2};
  const Shape2D b = box->WorldShape();
  // Boxes scale each axis on its own and drop the sign: 1 * 2 / 2 = 1 and 2 * 0.5 / 2 = 0.5.
  EXPECT_FLOAT_EQ(b.halfSize.x, 1);
  EXPECT_FLOAT_EQ(b.halfSize.y, 0.5f);
}

TEST_F(ColliderShape, RotationMovesTheOffsetButKeepsBoxesUpright) {
  engine::BoxCollider2D* box = Box("box", {0, 0}, {4, 2});
  box->offset = {1, 0};
  box->transform().SetEulerAngles(Vector3{0, 0, 90});
  const Shape2D s = box->WorldShape();
  // A quarter turn takes the offset (1, 0) to (0, 1), while the half sizes stay 2 by 1 instead of
  // swapping.
  EXPECT_NEAR(s.center.x, 0, 1e-6f);
  EXPECT_NEAR(s.center.y, 1, 1e-6f);
  EXPECT_FLOAT_EQ(s.halfSize.x, 2);
  EXPECT_FLOAT_EQ(s.halfSize.y, 1);
}

TEST_F(ColliderShape, NegativeSizesCountAsZero) {
  engine::CircleCollider2D* circle = Circle("circle", {0, 0}, -1);
  // A circle of radius 0 still contains its own centre, and nothing 0.01 away.
  EXPECT_EQ(circle->WorldShape().radius, 0);
  EXPECT_TRUE(circle->OverlapPoint({0, 0}));
  EXPECT_FALSE(circle->OverlapPoint({0.01f, 0}));
}

}  // namespace
