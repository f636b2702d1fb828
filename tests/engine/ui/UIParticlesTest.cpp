/*
 * Tests bursts of interface particles from Play to their end: flying to a target and being
 * reported, or fading out where there is none. Time is stepped by hand, and results are read from
 * the arrival event, the particle count and the squares the emitter appends to a draw list. The
 * first fixture keeps emitter and target on one canvas. The second mixes an overlay canvas, a
 * camera canvas and a plain world object, and compares positions in raster pixels, the one space
 * they share.
 */
#include "engine/ui/UIParticles.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace {

using engine::HeadlessBackend;
using engine::UIParticles;

class UIParticlesTest : public testing_support::RuntimeTest {
 protected:
  // Sets the timing the tests count on: 0.25 s of free flight and then 0.5 s to the target, so a
  // burst of four arrives 0.75 s after Play. Tests that need other values change the fields before
  // calling Play.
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
    // Asks the emitter directly for its draws, so nothing else on the canvas enters the mean. An
    // empty list gives 0 instead of a division by zero.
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

// At 0.5 s the particles are still on their way, and at 0.75 s all four arrive together. The extra
// second shows that no arrival is reported again. Steps of 0.125 s are exact in binary, so the
// sums land on these times without rounding.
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
  // Runs well past the 0.75 s at which the burst would have arrived.
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_EQ(arrived, 0);
}

TEST_F(UIParticlesTest, TheyStandStillAtTimeScaleZero) {
  particles->Play();
  engine::Time::SetTimeScale(0);
  // Two seconds of frames would be enough for the whole flight if the particles ran on unscaled
  // time.
  HeadlessBackend::StepSeconds(2, 0.125f);
  EXPECT_EQ(particles->particleCount(), 4);
  EXPECT_EQ(arrived, 0);
}

TEST_F(UIParticlesTest, GravityPullsThemDownInTheirFreeFlight) {
  // With no starting speed, gravity is the only thing that can move the particles. The delay of 1
  // s outlasts the six steps of 0.125 s, so the flight to the target never mixes in.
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

TEST_F(UIParticlesTest, WithoutTargetTheyFadeAndShrinkWhereTheyAreUntilTheirLifetime) {
  particles->target.reset();
  particles->minSpeed = particles->maxSpeed = 0;
  particles->flyDelay = 0;
  particles->lifetime = 1;
  particles->Play();
  // Width and alpha of the first square, or zeros once nothing is drawn. The particles share one
  // age, so one of them can stand for the burst.
  const auto square = [&] {
    engine::DrawList list;
    engine::UiDrawContext context;
    context.screenHeight = 1920;
    particles->AppendDraws(context, list);
    return list.commands.empty() ? std::pair<float, float>{0, 0}
                                 : std::pair<float, float>{list.commands[0].Bounds().width, list.commands[0].color.a};
  };
  HeadlessBackend::StepSeconds(0.5f, 0.125f);
  // Half of the 1 s lifetime has passed, so a width of 24 means a full size of 48.
  EXPECT_NEAR(square().first, 24, 1e-3);  // half the size, half the alpha
  EXPECT_NEAR(square().second, 0.5f, 1e-4);
  EXPECT_EQ(particles->particleCount(), 4);
  HeadlessBackend::StepSeconds(0.5f, 0.125f);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(arrived, 0);
}

// Bursts start at 0, 0.5, 1 and 1.5 s, and each arrives 0.75 s after its start. By 1.5 s those due
// at 0.75 and 1.25 s have arrived, which makes 8, while the later two are still out. Stop must
// clear these and also end the repetition, or the last second would bring new bursts.
TEST_F(UIParticlesTest, ALoopingEmitterBurstsEveryIntervalUntilStopped) {
  particles->looping = true;
  particles->emissionInterval = 0.5f;
  particles->Play();
  HeadlessBackend::StepSeconds(0.5f, 0.125f);
  EXPECT_EQ(particles->particleCount(), 8);
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_EQ(arrived, 8);  // the first two bursts have arrived
  EXPECT_TRUE(particles->isPlaying());
  particles->Stop();
  HeadlessBackend::StepSeconds(1, 0.125f);
  EXPECT_FALSE(particles->isPlaying());
}

// ---- a target in another canvas ----

// The camera canvas shows the board's world at 100 pixels a unit, with its
// eye away from the origin so that no two spaces agree by chance.
class ParticlesAcrossCanvases : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->transform().SetPosition({3, -2, -10});
    camera = eye->AddComponent<engine::Camera>();
    // Half the view height in world units: 19.2 units over 1920 rows gives the 100 pixels a unit.
    camera->SetOrthographicSize(9.6f);
    overlay = ui_test::MakeCanvas("Overlay", 10);
    board = ui_test::MakeCanvas("Board");
    board->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    board->SetWorldCamera(camera);
    engine::Canvas::ForceUpdateCanvases();
  }

  // Where the burst's particles are drawn, as the mean of their squares'
  // centres, in raster pixels.
  static engine::Vector2 Drawn(const UIParticles& p) {
    // The camera comes from the emitter's own canvas, so the same helper serves overlay and board
    // and returns raster pixels for both.
    engine::DrawList list;
    engine::UiDrawContext context;
    context.camera = p.canvas()->viewCamera();
    context.screenHeight = engine::Screen::height();
    p.AppendDraws(context, list);
    engine::Vector2 sum;
    for (const auto& c : list.commands) {
      const engine::Rect r = c.Bounds();
      sum += engine::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    }
    return list.commands.empty() ? sum : sum / static_cast<float>(list.commands.size());
  }

  engine::Camera* camera = nullptr;
  engine::Canvas* overlay = nullptr;
  engine::Canvas* board = nullptr;
};

TEST_F(ParticlesAcrossCanvases, TheyFlyToTheTargetWhereverItIsOnTheScreen) {
  struct Case {
    const char* name;
    bool emitterOnBoard;
    int target;  // 0: overlay counter, 1: element of the board canvas, 2: world object
  };
  const std::vector<Case> table = {
      {"overlay to overlay", false, 0}, {"board to overlay", true, 0}, {"overlay to board", false, 1},
      {"board to board", true, 1},      {"board to world", true, 2},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    engine::GameObject* emitterParent = &(c.emitterOnBoard ? board : overlay)->gameObject();
    auto* fx = ui_test::MakeBox("fx", emitterParent, 300, 700, 10, 10)->AddComponent<UIParticles>();
    fx->burstCount = 3;
    fx->minSpeed = fx->maxSpeed = 0;
    fx->flyDelay = 0;
    fx->flyDuration = 1;
    engine::GameObject* goal = nullptr;
    engine::Vector2 goalScreen;
    if (c.target == 2) {
      goal = engine::GameObject::Create("chest");
      goal->transform().SetPosition({4, 5, 0});
      // The point lies 1 unit right of the eye and 7 above it, so it appears 100 pixels right of
      // the screen's centre and 700 above it.
      goalScreen = engine::Vector2(camera->WorldToScreenPoint({4, 5, 0}));
    } else {
      engine::GameObject* parent = &(c.target == 0 ? overlay : board)->gameObject();
      goal = ui_test::MakeBox("counter", parent, 900, 1800, 0, 0);
      goalScreen = {900, 1800};  // both canvases cover the screen one unit a pixel
    }
    fx->target = goal;
    engine::Canvas::ForceUpdateCanvases();

    fx->Play();
    // The start is measured, not assumed. Each particle moves the same fraction of its way to one
    // shared goal, so the mean of the squares does too.
    const engine::Vector2 start = Drawn(*fx);
    HeadlessBackend::StepFrames(2, 0.25f);  // half way: the ease-in has done a quarter
    const engine::Vector2 goalRaster{goalScreen.x, 1920 - goalScreen.y};
    // Half of the 1 s flight has passed and the ease-in squares it: 0.5 * 0.5 = 0.25.
    const engine::Vector2 expected = start + (goalRaster - start) * 0.25f;
    EXPECT_NEAR(Drawn(*fx).x, expected.x, 0.05f);
    EXPECT_NEAR(Drawn(*fx).y, expected.y, 0.05f);
    int reached = 0;
    fx->onParticleArrived.Add([&] { ++reached; });
    HeadlessBackend::StepFrames(2, 0.25f);
    EXPECT_EQ(reached, 3);
    engine::GameObject::Destroy(&fx->gameObject());
    engine::GameObject::Destroy(goal);
    // Runs a frame after the Destroy calls without advancing time, so the next case starts clean.
    HeadlessBackend::Step(0);
  }
}

}  // namespace
