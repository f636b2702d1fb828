// The clock over a long session: the frame time and the physics-step time
// must keep together, or what is timed from a physics step (a damage number's
// life, a wait begun on a hit) runs late or early.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

// Starts a one-second wait from its physics step once asked to, and records
// the frames it took.
struct HitTimer : engine::Component {
  bool arm = false;
  int startFrame = -1, endFrame = -1;
  float seenInStep = 0, seenInUpdate = 0;
  void FixedUpdate() override {
    seenInStep = engine::Time::time();
    if (!arm) return;
    arm = false;
    startFrame = engine::Time::frameCount();
    StartCoroutine(Wait());
  }
  void Update() override { seenInUpdate = engine::Time::time(); }
  engine::Routine Wait() {
    co_await engine::WaitForSeconds(1);
    endFrame = engine::Time::frameCount();
  }
};

class Clock : public testing_support::RuntimeTest {};

TEST_F(Clock, AfterAnHourOfFramesAOneSecondWaitFromAPhysicsStepStillTakesOneSecond) {
  auto* timer = engine::GameObject::Create("timer")->AddComponent<HitTimer>();
  while (engine::Time::unscaledTime() < 3600) engine::HeadlessBackend::Step();
  EXPECT_NEAR(timer->seenInStep, timer->seenInUpdate, engine::Time::fixedDeltaTime());
  timer->arm = true;
  engine::HeadlessBackend::StepFrames(120);
  ASSERT_GE(timer->endFrame, 0);
  EXPECT_NEAR(timer->endFrame - timer->startFrame, 60, 2);
}

}  // namespace
