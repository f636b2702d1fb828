/*
 * Runs delayed actions against a headless engine and checks when they fire and when they are
 * dropped. The fixture makes an owner component and steps one frame, so a test starts with the
 * owner already running. An action either raises calls or writes into lines, the same list in
 * which FrameLog records its updates, so the order inside a frame can be read from it. Time moves
 * only when a test steps the backend, and the time scale decides how much of a step a timed wait
 * counts.
 */
#include "framework/core/RoutineUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::HeadlessBackend;
using engine::Time;
using KIT::Utils::RoutineUtils;

namespace {

// Writes "update F" and "late F" for each frame F, so a test sees where in
// the frame an action ran.
struct FrameLog : engine::Component {
  std::vector<std::string>* lines = nullptr;
  void Update() override { lines->push_back("update " + std::to_string(Time::frameCount())); }
  void LateUpdate() override { lines->push_back("late " + std::to_string(Time::frameCount())); }
};

class Routines : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    owner = GameObject::Create("owner")->AddComponent<FrameLog>();
    // Has to be set before the Step below, because FrameLog writes through lines in Update and
    // LateUpdate without a null check.
    owner->lines = &lines;
    HeadlessBackend::Step();
  }
  // The text is copied now, but the frame number is read when the action runs, so the line tells
  // the frame of the call and not the one in which it was asked for.
  std::function<void()> Mark(std::string what) {
    return [this, what] { lines.push_back(what + " " + std::to_string(Time::frameCount())); };
  }
  FrameLog* owner = nullptr;
  std::vector<std::string> lines;
  int calls = 0;
  std::function<void()> Count() {
    return [this] { ++calls; };
  }
};

TEST_F(Routines, WaitInvokeStandsStillWhileTheTimeScaleIsZero) {
  RoutineUtils::WaitInvoke(owner, 2.0f, Count());
  Time::SetTimeScale(0);
  HeadlessBackend::StepSeconds(5.0f, 0.1f);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1);
  // 19 frames of 0.1 s make 1.9 s, just short of the 2 s wait, and two more make 2.1 s. Stopping
  // on either side of 2.0 keeps rounding in the summed frame times from deciding the result. The 5
  // s spent at scale 0 must not count.
  HeadlessBackend::StepFrames(19, 0.1f);
  EXPECT_EQ(calls, 0);
  HeadlessBackend::StepFrames(2, 0.1f);
  EXPECT_EQ(calls, 1);
}

// A wait of no length (a popup without a closing clip, a length worked out
// as 0 or less) goes on in the next frame, even while the time scale is 0,
// and never waits forever.
TEST_F(Routines, WaitInvokeOfNoLengthGoesOnInTheNextFrame) {
  for (float duration : {0.0f, -1.0f}) {
    for (float scale : {1.0f, 0.0f}) {
      SCOPED_TRACE(std::to_string(duration) + " at time scale " + std::to_string(scale));
      calls = 0;
      Time::SetTimeScale(scale);
      RoutineUtils::WaitInvoke(owner, duration, Count());
      EXPECT_EQ(calls, 0) << "not inside the call";
      HeadlessBackend::Step();
      EXPECT_EQ(calls, 1);
      HeadlessBackend::StepFrames(3);
      EXPECT_EQ(calls, 1);
    }
  }
  Time::SetTimeScale(1);
}

TEST_F(Routines, WaitInvokeEndsWithItsTarget) {
  auto* other = GameObject::Create("other")->AddComponent<FrameLog>();
  other->lines = &lines;
  RoutineUtils::WaitInvoke(owner, 0.5f, Count());
  RoutineUtils::WaitInvoke(other, 0.5f, Count());
  owner->gameObject().SetActive(false);
  GameObject::Destroy(&other->gameObject());
  HeadlessBackend::StepSeconds(0.3f);
  // The owner comes back after 0.3 s, before its 0.5 s are over, and then gets a full second. A
  // wait that was merely paused would finish in that time, so a count of 0 shows that switching
  // the owner off ended it.
  owner->gameObject().SetActive(true);
  HeadlessBackend::StepSeconds(1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(Routines, MissingTargetsAndActions) {
  EXPECT_TRUE(RoutineUtils::WaitInvoke(nullptr, 0.1f, Count()).expired());
  EXPECT_TRUE(RoutineUtils::WaitNextFrame(nullptr, Count()).expired());
  // Taken while the owner is alive, so that after the destroy and one frame it is a reference to
  // something gone, which has to be treated like the plain null above.
  engine::Ref<FrameLog> gone(owner);
  GameObject::Destroy(&owner->gameObject());
  HeadlessBackend::Step();
  EXPECT_TRUE(RoutineUtils::WaitInvoke(gone, 0.1f, Count()).expired());
  EXPECT_TRUE(RoutineUtils::WaitNextFrame(gone, Count()).expired());

  auto* live = GameObject::Create("live")->AddComponent<FrameLog>();
  live->lines = &lines;
  // An empty action does not stop the wait from starting, so the handle is live here. Stepping
  // past its end must then get by without calling the empty function.
  EXPECT_FALSE(RoutineUtils::WaitInvoke(live, 0.1f, nullptr).expired());
  EXPECT_FALSE(RoutineUtils::WaitNextFrame(live, nullptr, 0).expired());
  HeadlessBackend::StepSeconds(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(Routines, WaitNextFrameRunsAfterTheEndOfThisFrameAndSomeFrames) {
  struct Case {
    int frame;
    std::vector<std::string> expected;  // from frame 2 on, started in frame 2's update
  };
  const Case cases[] = {
      {0, {"late 2", "action 2", "update 3"}},
      {1, {"late 2", "update 3", "action 3", "late 3"}},
      {5, {"update 7", "action 7", "late 7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    // Restarts the frame count for each case, so the starter's first step is frame 1 and the
    // action is asked for in frame 2.
    engine::Runtime::Reset();
    lines.clear();
    struct Starter : FrameLog {
      std::function<void()> start;
      void Update() override {
        FrameLog::Update();
        // exchange empties start before the call, so later updates do not ask again. The "update"
        // line is written first, which puts it ahead of anything the action adds.
        if (start) std::exchange(start, nullptr)();
      }
    };
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    starter->lines = &lines;
    HeadlessBackend::Step();  // frame 1
    starter->start = [&] { RoutineUtils::WaitNextFrame(starter, Mark("action"), c.frame); };
    // Enough frames to see past the action: for 5, seven steps run frames 2 to 8, and the action
    // is due in frame 2 + 5 = 7.
    HeadlessBackend::StepFrames(c.frame + 2);
    auto first = std::find(lines.begin(), lines.end(), c.expected.front());
    ASSERT_NE(first, lines.end());
    // The min keeps the range inside lines when fewer were written than expected, so a short log
    // fails the comparison instead of being read past its end.
    EXPECT_EQ(std::vector<std::string>(first, first + std::min<ptrdiff_t>(c.expected.size(), lines.end() - first)),
              c.expected);
  }
}

}  // namespace
