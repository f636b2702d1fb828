/*
 * Exercises coroutines on the headless backend: routines started on a Host component, and tasks
 * that belong to no object. A test starts a coroutine, which runs at once up to its first wait,
 * then drives frames by hand with Step, StepFrames or StepSeconds and reads counters, task results
 * or the log. Routines report through references passed as arguments, so those locals must outlive
 * the last resume. Deactivating or destroying the owner ends a routine for good, while a task runs
 * on until it finishes or the run is torn down.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::HeadlessBackend;
using engine::Routine;
using engine::Task;

namespace {

struct Host : engine::Component {};

class Routines : public testing_support::RuntimeTest {
 protected:
  // Made anew for each test, after the base SetUp. It is a raw pointer, so a test that destroys
  // its object must not use it afterwards.
  Host* host = nullptr;
  void SetUp() override {
    RuntimeTest::SetUp();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
};

Routine AfterSeconds(float s, int& hits) {
  co_await engine::WaitForSeconds(s);
  ++hits;
}

Routine AfterRealSeconds(float s, int& hits) {
  co_await engine::WaitForSecondsRealtime(s);
  ++hits;
}

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
  std::vector<int> steps;
  // State comes in as a parameter, not a capture: parameters are kept in the coroutine frame,
  // while captures stay in the lambda object and dangle if that dies first.
  auto body = [](std::vector<int>& out) -> Routine {
    out.push_back(1);
    co_await engine::NextFrame();
    out.push_back(2);
  };
  host->StartCoroutine(body(steps));
  EXPECT_EQ(steps, (std::vector<int>{1}));
  HeadlessBackend::Step();
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(Routines, ScaledWaitStandsStillAtTimeScaleZeroRealWaitDoesNot) {
  int scaled = 0, real = 0;
  host->StartCoroutine(AfterSeconds(1.0f, scaled));
  host->StartCoroutine(AfterRealSeconds(1.0f, real));
  engine::Time::SetTimeScale(0);
  // Three real seconds pass but no scaled time, so only the realtime wait of 1 s can finish.
  HeadlessBackend::StepSeconds(3.0f, 0.1f);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  engine::Time::SetTimeScale(1);
  HeadlessBackend::StepSeconds(0.9f, 0.1f);
  EXPECT_EQ(scaled, 0);
  // Scaled time is now about 0.9 + 0.2 = 1.1 s. Stopping at 0.9 and 1.1 keeps rounding in the 0.1
  // s steps from deciding the result.
  HeadlessBackend::StepSeconds(0.2f, 0.1f);
  EXPECT_EQ(scaled, 1);
}

TEST_F(Routines, EndWhenTheOwnerIsDeactivatedOrDestroyed) {
  int deactivated = 0, destroyed = 0;
  host->StartCoroutine(AfterSeconds(0.5f, deactivated));
  auto* other = GameObject::Create("other")->AddComponent<Host>();
  other->StartCoroutine(AfterSeconds(0.5f, destroyed));
  host->gameObject().SetActive(false);
  GameObject::Destroy(&other->gameObject());
  HeadlessBackend::StepSeconds(1.0f);
  // Reactivating must not revive the routine: the second full second would be ample for its 0.5 s
  // wait.
  host->gameObject().SetActive(true);
  HeadlessBackend::StepSeconds(1.0f);
  EXPECT_EQ(deactivated, 0);
  EXPECT_EQ(destroyed, 0);
}

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectStopsSafely) {
  int after = 0;
  auto body = [](Host* h, int& after) -> Routine {
    co_await engine::NextFrame();
    h->gameObject().SetActive(false);
    ++after;  // the rest of this step still runs
    co_await engine::NextFrame();
    ++after;
  };
  host->StartCoroutine(body(host, after));
  HeadlessBackend::StepFrames(4);
  EXPECT_EQ(after, 1);
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
  host->gameObject().SetActive(false);
  int hits = 0;
  auto handle = host->StartCoroutine(AfterSeconds(0, hits));
  // The handle is weak, so a refused start shows as one that has already expired.
  EXPECT_TRUE(handle.expired());
  EXPECT_TRUE(Logged("inactive"));
}

TEST_F(Routines, EndOfFrameWaitResumesAfterLateUpdates) {
  struct Probe : engine::Component {
    std::vector<std::string>* log;
    void LateUpdate() override { log->push_back("late"); }
  };
  std::vector<std::string> log;
  host->gameObject().AddComponent<Probe>()->log = &log;
  auto body = [](std::vector<std::string>& log) -> Routine {
    co_await engine::WaitForEndOfFrame();
    log.push_back("end");
  };
  // Gets the first frame out of the way, so that the log cleared below holds the entries of one
  // ordinary frame.
  HeadlessBackend::Step();
  log.clear();
  host->StartCoroutine(body(log));
  HeadlessBackend::Step();
  // Started between frames: the end of the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"late", "end"}));
}

Task<int> Add(int a, int b) {
  co_await engine::NextFrame();
  co_return a + b;
}

Task<int> Sum3() {
  // Each Add takes one frame: the first Step yields 3 and goes straight on into Add(3, 3), and the
  // second Step yields 6.
  int x = co_await Add(1, 2);
  int y = co_await Add(x, 3);
  co_return y;
}

Task<> Fails() {
  co_await engine::NextFrame();
  throw std::runtime_error("load failed");
}

Task<std::string> Catches() {
  try {
    // The exception thrown a frame later is stored in the task and rethrown here, at the await.
    co_await Fails();
  } catch (const std::exception& e) {
    co_return std::string(e.what());
  }
  co_return std::string("no error");
}

TEST_F(Routines, TasksChainOnTheFrameLoop) {
  Task<int> t = Sum3();
  EXPECT_FALSE(t.IsCompleted());
  HeadlessBackend::Step();
  EXPECT_FALSE(t.IsCompleted());
  HeadlessBackend::Step();
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), 6);
}

TEST_F(Routines, TaskErrorReachesTheAwaitingCaller) {
  Task<std::string> t = Catches();
  HeadlessBackend::StepFrames(2);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), "load failed");
}

// The returned task is a temporary, gone before the coroutine throws. No one can await the error
// any more, so the log is where it shows up.
TEST_F(Routines, UnobservedTaskErrorIsLogged) {
  { Fails(); }
  HeadlessBackend::StepFrames(2);
  EXPECT_TRUE(Logged("load failed"));
}

TEST_F(Routines, ScaledTaskWaitUnderTimeScaleZero) {
  auto wait = []() -> Task<> { co_await engine::WaitForSeconds(0.5f); };
  Task<> t = wait();
  engine::Time::SetTimeScale(0);
  HeadlessBackend::StepSeconds(2);
  EXPECT_FALSE(t.IsCompleted());
  engine::Time::SetTimeScale(1);
  HeadlessBackend::StepSeconds(0.6f);
  EXPECT_TRUE(t.IsCompleted());
}

TEST_F(Routines, RoutineAwaitingATaskEndsWithItsOwnerWhileTheTaskGoesOn) {
  int resumed = 0;
  auto body = [](int& resumed) -> Routine {
    co_await Add(1, 1);
    ++resumed;
  };
  // A separate Add from the one the routine awaits, held here so that its completion can be read
  // after the owner is inactive.
  Task<int> shared = Add(2, 2);
  host->StartCoroutine(body(resumed));
  host->gameObject().SetActive(false);
  HeadlessBackend::StepFrames(3);
  EXPECT_EQ(resumed, 0);
  EXPECT_TRUE(shared.IsCompleted());
}

TEST_F(Routines, PendingTasksAreReleasedWhenTheRunEnds) {
  // Leaves frames suspended; the sanitizer build checks nothing leaks.
  auto forever = []() -> Task<> { co_await engine::WaitForSeconds(1e6f); };
  // Nests one suspended task in another, so that teardown has a chain of frames to release and not
  // just a single one.
  auto outer = [&]() -> Task<> { co_await forever(); };
  outer();
  int hits = 0;
  host->StartCoroutine(AfterSeconds(1e6f, hits));
  HeadlessBackend::Step();
}

}  // namespace
