#include "engine/ui/UIParticles.h"

#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace {

using engine::HeadlessBackend;
using engine::UIParticles;

class UIParticlesTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    canvas = ui_test::MakeCanvas("Canvas");
    engine::GameObject* fx = ui_test::MakeBox("fx", &canvas->gameObject(), 500, 500, 10, 10);
    particles = fx->AddComponent<UIParticles>();
    particles->burstCount = 4;
    particles->flyDelay = 0.25f;
    particles->flyDuration = 0.5f;
    particles->target = ui_test::MakeBox("counter", &canvas->gameObject(), 100, 1800, 10, 10);
    particles->onParticleArrived.Add([this] { ++arrived; });
  }

  // The mean raster height of the particles' squares (raster y grows downward).
  float MeanRasterY() const {
    engine::DrawList list;
    engine::UiDrawContext context;
    context.screenHeight = 1920;
    particles->AppendDraws(context, list);
    float sum = 0;
    for (const auto& c : list.commands) {
      const engine::Rect r = c.Bounds();
      sum += r.y + r.height / 2;
    }
    return list.commands.empty() ? 0 : sum / list.commands.size();
  }

  engine::Canvas* canvas = nullptr;
  UIParticles* particles = nullptr;
  int arrived = 0;
};

TEST_F(UIParticlesTest, EveryParticleThatReachesTheTargetIsReportedOnce) {
  particles->Play();
  EXPECT_EQ(particles->particleCount(), 4);
  HeadlessBackend::StepSeconds(0.5f, 0.125f);
  EXPECT_EQ(arrived, 0);
  HeadlessBackend::StepSeconds(0.25f, 0.125f);
  EXPECT_EQ(arrived, 4);
  EXPECT_FALSE(particles->isPlaying());
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_EQ(arrived, 4);
}

TEST_F(UIParticlesTest, ABurstDuringABurstAddsToIt) {
  particles->Play();
  HeadlessBackend::Step(0.125f);
  particles->Play();
  EXPECT_EQ(particles->particleCount(), 8);
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_EQ(arrived, 8);
}

TEST_F(UIParticlesTest, WithoutTargetTheyVanishWithoutReport) {
  particles->target.reset();
  particles->Play();
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(arrived, 0);
}

TEST_F(UIParticlesTest, StopRemovesThemWithoutReport) {
  particles->Play();
  HeadlessBackend::Step(0.125f);
  particles->Stop();
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_EQ(arrived, 0);
}

TEST_F(UIParticlesTest, TheyStandStillAtTimeScaleZero) {
  particles->Play();
  engine::Time::SetTimeScale(0);
  HeadlessBackend::StepSeconds(2, 0.125f);
  EXPECT_EQ(particles->particleCount(), 4);
  EXPECT_EQ(arrived, 0);
}

TEST_F(UIParticlesTest, GravityPullsThemDownInTheirFreeFlight) {
  particles->minSpeed = particles->maxSpeed = 0;
  particles->flyDelay = 1;
  particles->Play();
  const float start = MeanRasterY();
  HeadlessBackend::StepFrames(4, 0.125f);
  EXPECT_EQ(MeanRasterY(), start);  // no speed, no gravity: they stay
  particles->gravityModifier = 1;
  HeadlessBackend::Step(0.125f);
  HeadlessBackend::Step(0.125f);
  // One step of speed gained, then one step of fall at that speed.
  EXPECT_NEAR(MeanRasterY() - start, UIParticles::kGravity * 0.125f * 0.125f, 1e-2);
}

TEST_F(UIParticlesTest, ParticlesNeverTakeThePointer) { EXPECT_FALSE(particles->raycastTarget()); }

}  // namespace
