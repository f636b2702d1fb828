/*
 * Checks point queries against a small scene in which three colliders cover (0.2, 0.2) and a
 * fourth stands alone at x = 10. SetUp makes them in a fixed order once the runtime is ready, and
 * that order is part of what the results are compared with. Some tests then disable, destroy or
 * move colliders and query again, stepping a frame only where a deferred destroy has to take
 * effect.
 */
#include <gtest/gtest.h>

#include <array>

#include "PhysicsTestSupport.h"
#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/physics/Physics2D.h"

using engine::GameObject;
using engine::Physics2D;
using engine::Vector2;
using namespace physics_test;

namespace {

class PointQuery : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    first = Circle("first", {0, 0}, 1);
    second = Box("second", {0.5f, 0}, {2, 2});
    third = Circle("third", {0, 0.5f}, 1);
    apart = Circle("apart", {10, 0}, 1);
  }
  engine::Collider2D* first;
  engine::Collider2D* second;
  engine::Collider2D* third;
  engine::Collider2D* apart;
};

TEST_F(PointQuery, FindsTheCollidersUnderThePointInTheOrderTheyJoined) {
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), first);
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0.5f}), apart);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

  std::array<engine::Collider2D*, 15> results;
  // Starting from non-null slots makes the null checks below prove that the query clears the
  // unused tail.
  results.fill(apart);  // left over from an earlier query
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.2f, 0.2f}, results), 3);
  EXPECT_EQ(results[0], first);
  EXPECT_EQ(results[1], second);
  EXPECT_EQ(results[2], third);
  EXPECT_EQ(results[3], nullptr);
  EXPECT_EQ(results[14], nullptr);
}

TEST_F(PointQuery, StopsAtTheSizeOfTheBuffer) {
  std::array<engine::Collider2D*, 2> two{};
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.2f, 0.2f}, two), 2);
  EXPECT_EQ(two[0], first);
  EXPECT_EQ(two[1], second);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.2f, 0.2f}, {}), 0);
}

TEST_F(PointQuery, AZeroLengthRayHitsTheSameCollidersAtThePoint) {
  std::array<engine::RaycastHit2D, 15> hits;
  // The box spans x from -0.5 to 1.5. The point is 1.3 from the centre of first and about 1.56
  // from that of third, both beyond radius 1.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({1.2f, -0.5f}, hits), 1);  // inside the box only
  EXPECT_EQ(hits[0].collider, second);
  EXPECT_EQ(hits[0].point, (Vector2{1.2f, -0.5f}));
  EXPECT_FALSE(hits[1]);
}

TEST_F(PointQuery, SkipsCollidersOutOfTheWorld) {
  first->SetEnabled(false);
  third->gameObject().SetActive(false);
  GameObject::Destroy(&second->gameObject());
  // With first and third already out, second is the only one left to find.
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), second);  // until the end of the frame
  engine::HeadlessBackend::Step();
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), first);
}

TEST_F(PointQuery, SeesWhereObjectsAreNowNotAtTheLastPhysicsStep) {
  apart->transform().SetPosition({20, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({20, 0.5f}), apart);
}

}  // namespace
