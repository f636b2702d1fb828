/*
 * Checks the builders that turn values, transform properties, waits, timers and shakes into
 * manager tweens. Each test starts a tween, drives frame or physics passes by hand and compares
 * what was written or called with numbers worked out from the deltas. Tests of destroyed targets
 * also step the runtime, because a destroy takes effect only at the end of a frame. That a tween
 * has ended is mostly shown by a new Wait receiving its old slot.
 */
#include "framework/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/framework/tween/TweenFixture.h"

namespace tween_test {
namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using KIT::Ease;
using KIT::PlayerLoop;
using KIT::Tween;
using KIT::TweenCore;

class TweenBuilderTest : public TweenFixture {
 protected:
  // An object under a moved, turned, scaled parent, so that local and world
  // values differ.
  Transform& MakeChild() {
    // The parent's shift of (10, 20, 0) is what separates the two spaces: a child at local (1, 2,
    // 3) reads (11, 22, 3) in world space.
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 20, 0});
    engine::GameObject* child = engine::GameObject::Create("child", parent);
    return child->transform();
  }
};

// Compares each axis with an absolute tolerance of 1e-4, since positions and angles pick up float
// rounding on their way through a transform.
void ExpectVector(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// ---- lerps ----

TEST_F(TweenBuilderTest, FloatLerpOvershootsWithTheCurveAndVectorLerpStopsAtTarget) {
  // EaseOutBack runs past 1 before it settles. The float lerp follows it beyond the target, while
  // the Vector2 and Vector3 lerps limit the progress to 1 and so already sit on the target at
  // 0.75.
  std::vector<float> floats;
  std::vector<Vector3> vectors;
  std::vector<Vector2> flats;
  Tween::Lerp(0.0f, 10.0f, 1, [&](float v) { floats.push_back(v); }).Ease(Ease::EaseOutBack);
  Tween::Lerp(Vector3{}, Vector3{10, 20, 30}, 1, [&](Vector3 v) { vectors.push_back(v); }).Ease(Ease::EaseOutBack);
  Tween::Lerp(Vector2{}, Vector2{10, -10}, 1, [&](Vector2 v) { flats.push_back(v); }).Ease(Ease::EaseOutBack);
  FramePass(0.75f);
  FramePass(0.25f);
  ASSERT_EQ(floats.size(), 2u);
  // The curve from 0 to 1 gives the eased progress; times the span of 10 it is the expected value.
  EXPECT_NEAR(floats[0], 10 * KIT::EasingFunction::EaseOutBack(0, 1, 0.75f), 1e-4);
  EXPECT_GT(floats[0], 10.0f);
  EXPECT_EQ(floats[1], 10.0f);
  ASSERT_EQ(vectors.size(), 2u);
  EXPECT_EQ(vectors[0], (Vector3{10, 20, 30}));
  EXPECT_EQ(flats[0], (Vector2{10, -10}));
}

TEST_F(TweenBuilderTest, LerpsPassTheValueOfTheEasedProgress) {
  std::vector<float> floats;
  Vector3 vector;
  // Halfway, EaseInQuad gives 0.25, so the value is 2 + 4 * 0.25 = 3. The vector lerp is linear,
  // so each of its axes is at its midpoint.
  Tween::Lerp(2.0f, 6.0f, 2, [&](float v) { floats.push_back(v); }).Ease(Ease::EaseInQuad);
  Tween::Lerp(Vector3{1, 1, 1}, Vector3{3, 5, -1}, 2, [&](Vector3 v) { vector = v; });
  FramePass(1);
  EXPECT_EQ(floats, (std::vector<float>{3.0f}));
  EXPECT_EQ(vector, (Vector3{2, 3, 0}));
}

TEST_F(TweenBuilderTest, LerpWithoutResultStillRuns) {
  CallLog log;
  // A null result callback is allowed: the lerp keeps its time and completes, here in the pass
  // kind it was started for.
  Tween::Lerp(0.0f, 1.0f, 0.5f, nullptr).OnComplete(log.Complete());
  Tween::Lerp(Vector3{}, Vector3{1, 1, 1}, 0.5f, nullptr, PlayerLoop::PhysicsStep).OnComplete(log.Complete("phys "));
  FramePass(0.5f);
  PhysicsPass(0.5f);
  EXPECT_EQ(log.lines, (Lines{"c", "phys c"}));
}

// ---- property tweens ----

struct PropertyCase {
  // Shown through SCOPED_TRACE, so that a failure names its row of the table.
  std::string name;
  std::function<TweenCore(Transform*)> start;  // a one-second tween
  // Reads the whole vector even for single-axis tweens, so each row also checks that the other two
  // axes keep their values.
  std::function<Vector3(const Transform&)> read;
  Vector3 before;  // the property before the tween
  Vector3 half;    // after half a second
  Vector3 end;
};

// One row for each builder under test, in two forms. A "to" row starts at the current value: local
// (1, 2, 3) to (3, 4, 5) is (2, 3, 4) halfway. A "from" row gives its own start and ignores the
// current value: (0, 0, 0) to (2, 2, 2) is (1, 1, 1) halfway. The `before` column must match the
// pose that the test sets on the child.
std::vector<PropertyCase> PropertyCases() {
  auto localPos = [](const Transform& t) { return t.localPosition(); };
  auto worldPos = [](const Transform& t) { return t.position(); };
  auto localEuler = [](const Transform& t) { return t.localEulerAngles(); };
  auto worldEuler = [](const Transform& t) { return t.eulerAngles(); };
  auto scale = [](const Transform& t) { return t.localScale(); };
  // The child starts at local (1, 2, 3), world (11, 22, 3), Euler (10, 20, 30)
  // and scale (1, 1, 1).
  return {
      {"LocalPosition to", [](Transform* t) { return Tween::LocalPosition(t, Vector3{3, 4, 5}, 1); }, localPos,
       {1, 2, 3}, {2, 3, 4}, {3, 4, 5}},
      {"LocalPosition from", [](Transform* t) { return Tween::LocalPosition(t, Vector3{0, 0, 0}, Vector3{2, 2, 2}, 1); },
       localPos, {1, 2, 3}, {1, 1, 1}, {2, 2, 2}},
      {"LocalPositionX to", [](Transform* t) { return Tween::LocalPositionX(t, 5, 1); }, localPos, {1, 2, 3},
       {3, 2, 3}, {5, 2, 3}},
      {"LocalPositionY from", [](Transform* t) { return Tween::LocalPositionY(t, 0, 4, 1); }, localPos, {1, 2, 3},
       {1, 2, 3}, {1, 4, 3}},
      {"LocalPositionZ to", [](Transform* t) { return Tween::LocalPositionZ(t, -1, 1); }, localPos, {1, 2, 3},
       {1, 2, 1}, {1, 2, -1}},
      {"Position to", [](Transform* t) { return Tween::Position(t, Vector3{13, 24, 5}, 1); }, worldPos, {11, 22, 3},
       {12, 23, 4}, {13, 24, 5}},
      {"Position from", [](Transform* t) { return Tween::Position(t, Vector3{0, 0, 0}, Vector3{4, 4, 4}, 1); },
       worldPos, {11, 22, 3}, {2, 2, 2}, {4, 4, 4}},
      {"PositionX from", [](Transform* t) { return Tween::PositionX(t, 1, 3, 1); }, worldPos, {11, 22, 3},
       {2, 22, 3}, {3, 22, 3}},
      {"PositionY to", [](Transform* t) { return Tween::PositionY(t, 20, 1); }, worldPos, {11, 22, 3}, {11, 21, 3},
       {11, 20, 3}},
      {"PositionZ to", [](Transform* t) { return Tween::PositionZ(t, 7, 1); }, worldPos, {11, 22, 3}, {11, 22, 5},
       {11, 22, 7}},
      {"LocalEulerAngles to", [](Transform* t) { return Tween::LocalEulerAngles(t, Vector3{20, 40, 60}, 1); },
       localEuler, {10, 20, 30}, {15, 30, 45}, {20, 40, 60}},
      // No wrap-around: from 350 to 10 turns back through 180.
      {"LocalEulerAnglesZ from", [](Transform* t) { return Tween::LocalEulerAnglesZ(t, 350, 10, 1); }, localEuler,
       {10, 20, 30}, {10, 20, 180}, {10, 20, 10}},
      {"LocalEulerAnglesX to", [](Transform* t) { return Tween::LocalEulerAnglesX(t, 30, 1); }, localEuler,
       {10, 20, 30}, {20, 20, 30}, {30, 20, 30}},
      {"LocalEulerAnglesY to", [](Transform* t) { return Tween::LocalEulerAnglesY(t, 0, 1); }, localEuler,
       {10, 20, 30}, {10, 10, 30}, {10, 0, 30}},
      {"EulerAngles from", [](Transform* t) { return Tween::EulerAngles(t, Vector3{0, 0, 0}, Vector3{8, 8, 8}, 1); },
       worldEuler, {10, 20, 30}, {4, 4, 4}, {8, 8, 8}},
      {"EulerAnglesX to", [](Transform* t) { return Tween::EulerAnglesX(t, 0, 1); }, worldEuler, {10, 20, 30},
       {5, 20, 30}, {0, 20, 30}},
      {"EulerAnglesY from", [](Transform* t) { return Tween::EulerAnglesY(t, 0, 90, 1); }, worldEuler, {10, 20, 30},
       {10, 45, 30}, {10, 90, 30}},
      {"EulerAnglesZ to", [](Transform* t) { return Tween::EulerAnglesZ(t, 40, 1); }, worldEuler, {10, 20, 30},
       {10, 20, 35}, {10, 20, 40}},
      {"LocalScale to", [](Transform* t) { return Tween::LocalScale(t, Vector3{3, 3, 3}, 1); }, scale, {1, 1, 1},
       {2, 2, 2}, {3, 3, 3}},
      {"LocalScale from", [](Transform* t) { return Tween::LocalScale(t, Vector3{0, 0, 0}, Vector3{1, 2, 4}, 1); },
       scale, {1, 1, 1}, {0.5f, 1, 2}, {1, 2, 4}},
      {"LocalScaleX to", [](Transform* t) { return Tween::LocalScaleX(t, 2, 1); }, scale, {1, 1, 1}, {1.5f, 1, 1},
       {2, 1, 1}},
      {"LocalScaleY from", [](Transform* t) { return Tween::LocalScaleY(t, 0, 2, 1); }, scale, {1, 1, 1},
       {1, 1, 1}, {1, 2, 1}},
      {"LocalScaleZ to", [](Transform* t) { return Tween::LocalScaleZ(t, 0, 1); }, scale, {1, 1, 1}, {1, 1, 0.5f},
       {1, 1, 0}},
  };
}

// Runs each row at 0, 0.5 and 1 second. The end value must be reached exactly when completion is
// reported, and completion comes once.
TEST_F(TweenBuilderTest, PropertyTweensWriteTheirPropertyFromStartToEnd) {
  for (const PropertyCase& c : PropertyCases()) {
    SCOPED_TRACE(c.name);
    // Gives each row a fresh run, so that no tween or object of the row before is still active.
    engine::Runtime::Reset();
    Transform& t = MakeChild();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({10, 20, 30});
    ExpectVector(c.read(t), c.before);
    CallLog log;
    // Starting must leave the property alone even when the builder gets an explicit start value;
    // that value shows only through the first step.
    c.start(&t).OnComplete(log.Complete());
    ExpectVector(c.read(t), c.before);  // nothing written before the first step
    FramePass(0.5f);
    ExpectVector(c.read(t), c.half);
    FramePass(0.5f);
    ExpectVector(c.read(t), c.end);
    EXPECT_EQ(log.lines, (Lines{"c"}));
  }
}

// An axis tween writes the whole vector, with the other axes as they were when it started. The
// foreign write of y = 3 is therefore undone by the next step, which puts back y = 1. Code that
// changes another axis of the same property meanwhile will lose its change.
TEST_F(TweenBuilderTest, AxisTweenHoldsTheOtherAxesAgainstOtherWriters) {
  Transform& t = MakeChild();
  Tween::LocalScaleX(&t, 2, 1);
  FramePass(0.5f);
  t.SetLocalScale({t.localScale().x, 3, 1});
  FramePass(0.5f);
  EXPECT_EQ(t.localScale(), (Vector3{2, 1, 1}));
}

// Property tweens limit the progress as the vector lerps do: a curve that overshoots is already at
// the target, exactly 10, at 0.75.
TEST_F(TweenBuilderTest, PropertyTweenIgnoresTheCurveOvershoot) {
  Transform& t = MakeChild();
  Tween::LocalPosition(&t, Vector3{0, 0, 0}, Vector3{10, 0, 0}, 1).Ease(Ease::EaseOutBack);
  FramePass(0.75f);
  EXPECT_EQ(t.localPosition().x, 10.0f);
}

// The tween covers one unit in 0.1 s. The frame pass leaves it alone; the two physics steps of
// 0.02 s bring it to 0.04 / 0.1 = 0.4 of the way, so x is 10.4.
TEST_F(TweenBuilderTest, PositionInThePhysicsStepMovesOnlyInPhysicsSteps) {
  Transform& t = MakeChild();
  Tween::Position(&t, Vector3{11, 20, 0}, 0.1f, PlayerLoop::PhysicsStep);
  FramePass(0.05f);
  ExpectVector(t.position(), {10, 20, 0});
  engine::Runtime::Current().Step(0.05f);  // two physics steps
  ExpectVector(t.position(), {10.4f, 20, 0});
}

// The tween holds a pointer to a transform that goes away under it. It must notice this before
// writing, and end without reporting completion, although this pass would take it past its
// duration.
TEST_F(TweenBuilderTest, TweenOnADestroyedTargetWritesNothingAndEnds) {
  engine::GameObject* object = engine::GameObject::Create("target");
  CallLog log;
  TweenCore h = Tween::LocalPosition(&object->transform(), Vector3{10, 0, 0}, 1).OnComplete(log.Complete());
  // With slots 0 and 1 both in use, a new tween would get slot 2 if the first had not been
  // released, which makes the final check meaningful.
  Tween::Wait(5, nullptr);  // keeps slot 1 taken
  FramePass(0.25f);
  engine::GameObject::Destroy(object);
  engine::Runtime::Current().Step(0);  // the destroy lands at the end of the frame
  FramePass(1);
  EXPECT_TRUE(log.lines.empty());
  // Ended: its slot is free again and its handle stale.
  EXPECT_EQ(Tween::Wait(1, nullptr).Index, h.Index);
}

// Covers one tween that is already moving and one still waiting in its delay.
TEST_F(TweenBuilderTest, NoListenerRunsOnceTheTargetIsGone) {
  // Listeners of a property tween mostly work on the target's owner: none may
  // run after the target was destroyed, not even in the step that finds it
  // gone, and a tween still in its delay ends without waiting for it.
  engine::GameObject* moving = engine::GameObject::Create("moving");
  engine::GameObject* waiting = engine::GameObject::Create("waiting");
  CallLog log;
  TweenCore move = Tween::Position(&moving->transform(), Vector3{10, 0, 0}, 1)
                       .OnUpdate(log.Update("move "))
                       .OnComplete(log.Complete("move "));
  TweenCore delayed = Tween::LocalScale(&waiting->transform(), Vector3{2, 2, 2}, 1)
                          .Delay(5)
                          .OnUpdate(log.Update("delayed "))
                          .OnComplete(log.Complete("delayed "));
  FramePass(0.25f);
  EXPECT_EQ(log.lines, (Lines{"move u0.25"}));
  engine::GameObject::Destroy(moving);
  engine::GameObject::Destroy(waiting);
  engine::Runtime::Current().Step(0);  // the destroys land at the end of the frame
  // The frame just stepped ran a pass while both targets still existed, so the moving tween may
  // have logged once more. Those lines are allowed and are dropped here.
  log.Clear();
  // Finds both targets gone and queues the moving tween before the delayed one. The slot released
  // last is reused first, so the two waits below get the delayed tween's slot, then the moving
  // one's.
  FramePass(0.25f);
  EXPECT_TRUE(log.lines.empty());
  // Both ended in that pass: their slots are free again.
  EXPECT_EQ((std::vector<int>{Tween::Wait(1, nullptr).Index, Tween::Wait(1, nullptr).Index}),
            (std::vector<int>{delayed.Index, move.Index}));
}

// A null target is reported and otherwise treated like one that is gone: nothing is written and no
// completion comes.
TEST_F(TweenBuilderTest, TweenWithoutTargetWritesNothingAndEnds) {
  std::vector<std::string> warnings;
  engine::Log::SetSink([&](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Warning) warnings.push_back(text);
  });
  CallLog log;
  TweenCore h = Tween::PositionX(nullptr, 5, 1).OnComplete(log.Complete());
  engine::Log::SetSink(nullptr);
  // The sink was removed before the first pass, so the one warning came from building the tween,
  // not from stepping it.
  EXPECT_EQ(warnings.size(), 1u);
  FramePass(1);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Tween::Wait(1, nullptr).Index, h.Index);
}

// ---- waits ----

TEST_F(TweenBuilderTest, WaitCallsOnceWhenItsTimeIsReachedAndNeverWhenNotPositive) {
  // 0.75 + 0.25 reaches 1 exactly and fires; the extra pass shows that it does not fire again.
  // Waits of 0 and -1 are dropped without calling back, so code that must always run cannot depend
  // on them.
  CallLog log;
  Tween::Wait(1, log.Complete("one "));
  Tween::Wait(0, log.Complete("zero "));
  Tween::Wait(-1, log.Complete("negative "));
  Tween::Wait(0.5f, nullptr);
  FramePass(0.75f);
  EXPECT_TRUE(log.lines.empty());
  FramePass(0.25f);
  FramePass(1);
  EXPECT_EQ(log.lines, (Lines{"one c"}));
}

// Counts passes and not time. Unlike Wait(0), a count of 0 does fire, in the next pass just as a
// count of 1 does.
TEST_F(TweenBuilderTest, WaitFrameCountsFramePasses) {
  struct Case {
    int frames;
    int firesIn;
  };
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}}) {
    SCOPED_TRACE(c.frames);
    engine::Runtime::Reset();
    int firedIn = 0;
    int pass = 0;
    // Both variables are held by reference: the callback stores the number of the pass that is
    // running when it fires.
    Tween::WaitFrame(c.frames, [&] { firedIn = pass; });
    for (pass = 1; pass <= 6; ++pass) FramePass(pass == 3 ? 0.0f : 0.1f);  // a frame at time scale 0 counts
    EXPECT_EQ(firedIn, c.firesIn);
  }
}

// The wait fires in pass 1, and counting starts with the pass after the one that made it: passes 2
// to 6 are the five, so it fires in 6. The one started there counts 7 and 8.
TEST_F(TweenBuilderTest, WaitFrameMadeInThePassFiresInTheFifthNextPassAndMayStartAnother) {
  std::vector<int> fired;
  int pass = 0;
  // The function refers to itself by reference and must outlive the passes that call it. The size
  // check ends the chain after two calls.
  std::function<void()> chain = [&] {
    fired.push_back(pass);
    if (fired.size() < 2) Tween::WaitFrame(2, chain);
  };
  Tween::Wait(0.1f, [&] { Tween::WaitFrame(5, chain); });
  for (pass = 1; pass <= 10; ++pass) FramePass(0.1f);
  EXPECT_EQ(fired, (std::vector<int>{6, 8}));
}

// Of the three passes only the first and the last count, so the callback comes in the third.
TEST_F(TweenBuilderTest, PausedFramesDoNotCountForWaitFrame) {
  bool fired = false;
  Tween::WaitFrame(2, [&] { fired = true; });
  FramePass(0.1f);
  Manager().PauseAll();
  FramePass(0.1f);
  Manager().ResumeAll();
  EXPECT_FALSE(fired);
  FramePass(0.1f);
  EXPECT_TRUE(fired);
}

// The returned number decides only whether the timer goes on; it does not change the interval, so
// results of 2 and 1 still lead to calls one second apart. The 0 at three seconds stops it, and
// the completion follows in the same pass.
TEST_F(TweenBuilderTest, TimerFiresEveryIntervalUntilItsFunctionSaysStop) {
  std::vector<float> results = {2, 1, 0};
  std::vector<std::string> log;
  float clock = 0;
  Tween::Timer(
      1,
      [&] {
        log.push_back("f@" + CallLog::Num(clock));
        float r = results.front();
        results.erase(results.begin());
        return r;
      },
      [&] { log.push_back("g@" + CallLog::Num(clock)); });
  for (int i = 0; i < 10; ++i) {
    clock += 0.5f;
    FramePass(0.5f);
  }
  EXPECT_EQ(log, (Lines{"f@1", "f@2", "f@3", "g@3"}));
}

// At most one call comes from a step, however large, and the time left over is kept, not dropped.
TEST_F(TweenBuilderTest, TimerFiresOncePerStepAndCarriesTheRemainder) {
  int calls = 0;
  std::vector<int> perPass;
  // Returns the growing call count, which is above zero, so the timer never stops itself here.
  Tween::Timer(1, [&] { return static_cast<float>(++calls); }, nullptr);
  for (float delta : {2.5f, 0.0f, 0.5f, 0.5f}) {
    FramePass(delta);
    perPass.push_back(calls);
  }
  // 2.5 s fires once and keeps 1.5 s: the next step (even of 0 s) fires
  // again and keeps 0.5 s; then 0.5 s reaches the next interval.
  EXPECT_EQ(perPass, (std::vector<int>{1, 2, 3, 3}));
}

// The stop test is "zero or less". NaN fails that comparison and so keeps the timer going, and so
// does the smallest positive result. The second pass tells the two outcomes apart: one call or
// two.
TEST_F(TweenBuilderTest, OnlyAResultOfZeroOrLessStopsTheTimer) {
  struct Case {
    float result;
    bool stops;
  };
  for (Case c : {Case{0, true}, Case{-3, true}, Case{1e-30f, false}, Case{std::nanf(""), false}}) {
    SCOPED_TRACE(c.result);
    engine::Runtime::Reset();
    int calls = 0;
    bool completed = false;
    Tween::Timer(1, [&] { ++calls; return c.result; }, [&] { completed = true; });
    FramePass(1);
    FramePass(1);
    EXPECT_EQ(calls, c.stops ? 1 : 2);
    EXPECT_EQ(completed, c.stops);
  }
}

// A null completion is allowed; the stop still releases the record.
TEST_F(TweenBuilderTest, TimerWithoutOnCompleteJustStops) {
  int calls = 0;
  TweenCore h = Tween::Timer(0.5f, [&] { ++calls; return 0.0f; }, nullptr);
  FramePass(0.5f);
  FramePass(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tween::Wait(1, nullptr).Index, h.Index);
}

// With nothing to call, no tween is made. The handle returned is the default one with ID 0, so
// later builder calls on it do nothing and the completion is not called either.
TEST_F(TweenBuilderTest, TimerWithoutFunctionEndsAtOnce) {
  // Swallows log output while the timer is built.
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  CallLog log;
  TweenCore h = Tween::Timer(1, nullptr, log.Complete());
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(h.ID, 0);
  h.OnUpdate(log.Update());
  FramePass(2);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(Tween::Wait(1, nullptr).Index, 0);  // no slot was taken
}

TEST_F(TweenBuilderTest, ProgressPassesTheEasedProgress) {
  CallLog log;
  Tween::Progress(2, log.Progress());
  Tween::Progress(2, log.Progress("quad ")).Ease(Ease::EaseInQuad);
  FramePass(1);
  FramePass(1.5f);
  EXPECT_EQ(log.lines, (Lines{"p0.5", "quad p0.25", "p1", "quad p1"}));
}

// Each offset is a random vector with axes between -1 and 1, times the magnitude, times sin(pi *
// progress). The shake thus peaks in the middle and is back at rest by the end.
TEST_F(TweenBuilderTest, ShakeSwellsAndDiesAwayWithRandomDirections) {
  const float magnitude = 0.5f;
  std::vector<Vector3> offsets;
  bool completed = false;
  engine::Random::InitState(42);
  Tween::Shake(1, magnitude, [&](Vector3 v) { offsets.push_back(v); }, [&] { completed = true; });
  FramePass(0.5f);
  FramePass(0.5f);
  ASSERT_EQ(offsets.size(), 2u);
  EXPECT_TRUE(completed);

  // The same draws, in the same order.
  engine::Random::InitState(42);
  // The braces fix the order of evaluation from left to right, so the draws go to x, y and z in
  // turn. Written as ordinary function arguments they could be drawn in another order.
  Vector3 r{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
  ExpectVector(offsets[0], r * magnitude);  // sin(pi / 2) = 1 at the middle
  // Compared with a small bound and not with zero, because sin of a float pi is not exactly 0.
  EXPECT_LT(offsets[1].Magnitude(), 1e-6f);  // sin(pi) at the end
}

// After the kill neither update nor completion is called, even though the later pass goes beyond
// the duration. Killing twice, or killing a default handle, has no effect.
TEST_F(TweenBuilderTest, KillStopsALiveTweenWithoutCallbacks) {
  CallLog log;
  TweenCore h = Tween::Wait(1, log.Complete()).OnUpdate(log.Update());
  FramePass(0.5f);
  Tween::Kill(h);
  Tween::Kill(h);
  Tween::Kill(TweenCore{});
  FramePass(1);
  EXPECT_EQ(log.lines, (Lines{"u0.5"}));
}

// The handle went stale when the pass released its record. The new wait takes over the slot and
// completes in the last pass, so a listener that had leaked into the slot would show up in the
// log.
TEST_F(TweenBuilderTest, ListenersAddedThroughAFinishedHandleAreNeverCalled) {
  CallLog log;
  TweenCore h = Tween::Wait(0.5f, nullptr);
  FramePass(0.5f);
  h.OnComplete(log.Complete()).OnUpdate(log.Update());
  Tween::Wait(1, nullptr);  // reuses the slot under a new id
  FramePass(1);
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace tween_test
