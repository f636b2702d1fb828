/*
 * Checks the mapping between screen pixels and world points for an orthographic camera, and which
 * camera counts as the main one. The fixture places a camera at z = -10 that sees 13 units from
 * bottom to top. The point cases go to the world and back, and later tests move the camera, resize
 * the screen or toggle cameras.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class MainSceneCamera : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* g = GameObject::Create("Main Camera");
    g->transform().SetPosition({0, 0, -10});
    camera = g->AddComponent<Camera>();
    camera->SetOrthographicSize(6.5f);
  }
  Camera* camera = nullptr;
};

struct PointCase {
  Vector2 screen;
  Vector2 world;
};

class ScreenToWorld : public MainSceneCamera, public testing::WithParamInterface<PointCase> {};

TEST_P(ScreenToWorld, OnTheDefaultScreen) {
  // 13 world units span the 1920 rows; 1080 columns span 7.3125 units.
  ASSERT_EQ(Screen::width(), 1080);
  ASSERT_EQ(Screen::height(), 1920);
  const auto& c = GetParam();
  // The third value is the distance in front of the camera, so 10 from z = -10 lands on z = 0.
  const Vector3 w = camera->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
  EXPECT_NEAR(w.x, c.world.x, 1e-5);
  EXPECT_NEAR(w.y, c.world.y, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-6);
  const Vector3 back = camera->WorldToScreenPoint(w);
  EXPECT_NEAR(back.x, c.screen.x, 1e-3);
  EXPECT_NEAR(back.y, c.screen.y, 1e-3);
  EXPECT_NEAR(back.z, 10, 1e-6);
}

// Pixels count from the bottom left. For (270, 1440) the offset from the centre is (-270, 480)
// pixels, and times 13 / 1920 that is (-1.828125, 3.25).
INSTANTIATE_TEST_SUITE_P(Points, ScreenToWorld,
                         testing::Values(PointCase{{540, 960}, {0, 0}}, PointCase{{0, 0}, {-3.65625f, -6.5f}},
                                         PointCase{{1080, 1920}, {3.65625f, 6.5f}},
                                         PointCase{{1080, 0}, {3.65625f, -6.5f}},
                                         // 1 unit is 1920 / 13 pixels.
                                         PointCase{{540 + 1920.0f / 13, 960 - 2 * 1920.0f / 13}, {1, -2}},
                                         PointCase{{270, 1440}, {-1.828125f, 3.25f}}));

TEST_F(MainSceneCamera, FollowsTheCameraAndTheScreen) {
  camera->transform().SetPosition({1, 2, -10});
  Vector3 w = camera->ScreenToWorldPoint({540, 960, 0});
  // Depth 0 stays in the camera's own plane.
  EXPECT_EQ(w, (Vector3{1, 2, -10}));
  Screen::SetResolution(1080, 2340);
  w = camera->ScreenToWorldPoint({1080, 2340, 0});
  // The height keeps its 13 units and the width follows the aspect: half of it is 6.5 * 1080 /
  // 2340 = 3, so x is 4.
  EXPECT_NEAR(w.x, 1 + 6.5f * 1080 / 2340, 1e-5);
  EXPECT_NEAR(w.y, 2 + 6.5f, 1e-5);
  EXPECT_NEAR(camera->unitsPerPixel(), 13.0f / 2340, 1e-7);
}

TEST_F(MainSceneCamera, MainIsTheFirstEnabledCamera) {
  EXPECT_EQ(Camera::main(), camera);
  auto* second = GameObject::Create("Second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  camera->SetEnabled(true);
  // Enabling again puts a camera behind those already enabled.
  EXPECT_EQ(Camera::main(), second);
}

}  // namespace
