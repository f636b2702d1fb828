/*
 * Exercises three small screen behaviours against the headless backend: a button's scale bounce, a
 * camera's fit to the screen's shape, and particle gravity that switches on late. Each test builds
 * its objects by hand, sets their public fields, then moves the clock with fixed steps and reads
 * the result straight from the transform, camera or particles. The bounce tests share a fixture
 * whose target sits on the same object as the bouncing component. Time scale is part of what is
 * tested, so step lengths and their order matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticles.h"
#include "framework/tween/TweenManager.h"
#include "screens/views/BounceUI.h"
#include "screens/views/CameraResizer.h"
#include "screens/views/Extentions.h"
#include "screens/views/ParticleGravityDelay.h"

namespace {

using engine::HeadlessBackend;

using SmallViews = testing_support::RuntimeTest;

// ---- bounce ----

class Bounce : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::GameObject* g = engine::GameObject::Create("button");
    target = g->AddComponent<engine::RectTransform>();
    bounce = g->AddComponent<BounceUI>();
    bounce->target = target;
  }
  // Reads x alone, which stands for the whole scale in these tests.
  float Scale() const { return target->transform().localScale().x; }

  engine::RectTransform* target = nullptr;
  BounceUI* bounce = nullptr;
};

TEST_F(Bounce, GoesDownToFourFifthsAndBackEasedOut) {
  // Starting from 2 makes the reset to 1 visible, as a button already at rest would hide it.
  target->transform().SetLocalScale({2, 2, 2});
  bounce->PlayBounce();
  EXPECT_EQ(Scale(), 1);  // set to 1 at the start
  HeadlessBackend::Step(0.04f);
  EXPECT_NEAR(Scale(), 1 - 0.2f * 0.75f, 1e-4);  // out-quad at half the way down
  HeadlessBackend::Step(0.04f);
  EXPECT_NEAR(Scale(), 0.8f, 1e-4);
  // The way back takes 0.15 s after 0.08 s down, so this step lands halfway: 0.8 + 0.2 * 0.75 =
  // 0.95.
  HeadlessBackend::Step(0.075f);
  EXPECT_NEAR(Scale(), 0.8f + 0.2f * 0.75f, 1e-4);
  EXPECT_TRUE(bounce->isBouncing);
  HeadlessBackend::Step(0.1f);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(bounce->isBouncing);
}

TEST_F(Bounce, SecondBounceDuringOneIsIgnoredAndOneAfterItPlays) {
  bounce->PlayBounce();
  HeadlessBackend::Step(0.1f);
  // Taken 0.02 s into the way back, so a restart would show as a jump to 1.
  const float mid = Scale();
  bounce->PlayBounce();  // ignored: no jump back to 1
  EXPECT_EQ(Scale(), mid);
  HeadlessBackend::StepFrames(2, 0.1f);  // 0.23 s have passed
  EXPECT_FALSE(bounce->isBouncing);
  bounce->PlayBounce();
  EXPECT_TRUE(bounce->isBouncing);
  HeadlessBackend::Step(0.04f);
  EXPECT_LT(Scale(), 1);
}

TEST_F(Bounce, IgnoresTheAdvertPauseButStandsStillAtTimeScaleZero) {
  KIT::TweenManager::Instance().PauseAll();
  bounce->PlayBounce();
  HeadlessBackend::Step(0.04f);
  EXPECT_LT(Scale(), 1);
  engine::Time::SetTimeScale(0);
  // Half a second of frames is over twice the bounce's 0.23 s, so it can only still be running
  // because scaled time stands still.
  HeadlessBackend::StepFrames(5, 0.1f);
  EXPECT_TRUE(bounce->isBouncing);
  engine::Time::SetTimeScale(1);
  HeadlessBackend::StepFrames(3, 0.1f);
  EXPECT_FALSE(bounce->isBouncing);
}

TEST_F(Bounce, DeactivatedMidBounceItRestsAndCanBounceAgain) {
  bounce->PlayBounce();
  HeadlessBackend::Step(0.04f);
  bounce->gameObject().SetActive(false);
  // Checked without a step in between: deactivation itself must restore the scale and clear the
  // flag.
  EXPECT_FALSE(bounce->isBouncing);
  EXPECT_EQ(Scale(), 1);
  bounce->gameObject().SetActive(true);
  bounce->PlayBounce();
  EXPECT_TRUE(bounce->isBouncing);
}

TEST_F(Bounce, ATargetDestroyedMidBounceEndsItAndANewTargetBouncesAgain) {
  engine::GameObject* button = engine::GameObject::Create("other button");
  bounce->target = button->AddComponent<engine::RectTransform>();
  bounce->PlayBounce();
  HeadlessBackend::Step(0.04f);
  engine::GameObject::Destroy(button);
  // Only 0.12 s of the 0.23 s have run by the check, so the tween ends through the loss of its
  // target and not by running out.
  HeadlessBackend::Step(0.04f);
  HeadlessBackend::Step(0.04f);
  EXPECT_FALSE(bounce->bounceTween.IsActive());
  bounce->target = target;
  bounce->PlayBounce();
  HeadlessBackend::Step(0.04f);
  EXPECT_LT(Scale(), 1);
}

TEST_F(Bounce, RunsOnTheInterfaceTweensAndCompletesWhenKilledWithCompletion) {
  bounce->PlayBounce();
  HeadlessBackend::Step(0.04f);
  EXPECT_TRUE(bounce->bounceTween.IsPlaying());
  Extentions::CheckKillTween(bounce->bounceTween, true);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(bounce->isBouncing);
}

TEST_F(Bounce, WithoutTargetNothingBounces) {
  bounce->target.reset();
  bounce->PlayBounce();
  EXPECT_FALSE(bounce->isBouncing);
  EXPECT_TRUE(Logged("no target"));
}

// ---- camera fit ----

TEST_F(SmallViews, CameraFitKeepsTheReferenceWidthOnTallScreensAndTheHeightOnWideOnes) {
  // The reference is 6.5 at 1080 x 1920. At 1080 x 2400 the size grows by 2400 / 1920 to 8.125,
  // which keeps the visible width.
  const std::vector<std::pair<std::pair<int, int>, float>> table = {
      {{1080, 1920}, 6.5f},
      {{1080, 2400}, 8.125f},
      {{1440, 2560}, 6.5f},
      {{1536, 2048}, 6.5f},  // wider than the reference
  };
  for (const auto& [screen, size] : table) {
    SCOPED_TRACE(testing::Message() << screen.first << " x " << screen.second);
    engine::Runtime::Reset();
    engine::Screen::SetResolution(screen.first, screen.second);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* resizer = camera->gameObject().AddComponent<CameraResizer>();
    resizer->camera = camera;
    HeadlessBackend::Step();
    EXPECT_NEAR(camera->orthographicSize(), size, 1e-4);
  }
}

TEST_F(SmallViews, OptimalOrthographicSizeCoversBothMinimums) {
  engine::Screen::SetResolution(1080, 2400);
  auto* resizer = engine::GameObject::Create("r")->AddComponent<CameraResizer>();
  // The larger need wins: a half width of 6 asks for 6 * 2400 / 1080 = 13.33, above the half
  // height of 10. A half width of 2 asks for only 4.44, so 10 stands.
  EXPECT_NEAR(resizer->CalculateOptimaOrthographicSize(6, 10), 13.333333f, 1e-4);
  EXPECT_NEAR(resizer->CalculateOptimaOrthographicSize(2, 10), 10, 1e-4);
}

// ---- delayed gravity ----

TEST_F(SmallViews, GravityOfTheParticlesSwitchesAfterTheDelayOfGameTime) {
  engine::GameObject* g = engine::GameObject::Create("fx");
  // Kept inactive until delay, gravity and particles are set, so the component first becomes
  // active with its final values.
  g->SetActive(false);
  auto* particles = g->AddComponent<engine::UIParticles>();
  auto* delay = g->AddComponent<ParticleGravityDelay>();
  delay->delay = 0.5f;
  delay->gravityFloat = 2;
  delay->particleS = particles;
  g->SetActive(true);
  HeadlessBackend::Step(0.25f);
  engine::Time::SetTimeScale(0);
  // A full second of frames at time scale zero, twice the delay, must not count towards it.
  HeadlessBackend::StepFrames(4, 0.25f);
  EXPECT_EQ(particles->gravityModifier, 0);
  engine::Time::SetTimeScale(1);
  HeadlessBackend::Step(0.25f);
  EXPECT_EQ(particles->gravityModifier, 0);
  HeadlessBackend::Step(0.25f);
  EXPECT_EQ(particles->gravityModifier, 2);
}

}  // namespace
