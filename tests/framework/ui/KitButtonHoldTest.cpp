/*
 * Checks a button that repeats an event while it is held down. Simulated touches and stepped
 * frames drive it; the fixture records begin and end by name and counts the repeats of each frame
 * separately.
 */
#include "framework/ui/KitButtonHold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/ui/Image.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit_test {
namespace {

using engine::HeadlessBackend;
using KIT::KitButtonHold;

// The callbacks capture `this` and write to the members below, which the tests read after each
// frame.
class KitButtonHoldTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // The button is made under the base fixture's canvas object, so the base set-up has to run
    // first.
    hold = ui_test::MakeImage("hold", canvasObject(), 100, 100, 100, 100)->gameObject().AddComponent<KitButtonHold>();
    hold->OnBegin.Add([this] { events.push_back("begin"); });
    hold->OnHold.Add([this] { ++holdsThisFrame; });
    hold->OnEnd.Add([this] { events.push_back("end"); });
  }

  // Steps one frame and gives the number of OnHold raised in it.
  int Frame(float dt) {
    // Cleared before the step, so the result covers this frame only.
    holdsThisFrame = 0;
    HeadlessBackend::Step(dt);
    return holdsThisFrame;
  }

  KitButtonHold* hold = nullptr;
  std::vector<std::string> events;
  int holdsThisFrame = 0;
};

// Each repeat takes one threshold off the time held, and the rest carries over. With 0.125 and
// frames of 0.25, the press frame has 0.25 + 0.125 = 0.375, three repeats, and later frames two.
TEST_F(KitButtonHoldTest, RepeatsOncePerThresholdCarryingTheRest) {
  struct Case {
    float threshold, dt;
    std::vector<int> holdsPerFrame;  // from the frame of the press on
  };
  const std::vector<Case> cases = {
      {0.125f, 0.25f, {3, 2, 2}},          // the press frame counts a whole threshold more
      {0.125f, 0.0625f, {1, 1, 0, 1, 0}},  // a frame shorter than the threshold
      {0.02f, 0.02f, {2, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", frame " << c.dt);
    hold->SetThreshold(c.threshold);
    HeadlessBackend::TouchDown({150, 150});
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.holdsPerFrame.size(); ++i) seen.push_back(Frame(c.dt));
    EXPECT_EQ(seen, c.holdsPerFrame);
    // Ends the hold, so that the next case starts with a fresh press and no time carried over.
    HeadlessBackend::TouchUp({150, 150});
    Frame(c.dt);
  }
}

TEST_F(KitButtonHoldTest, PressBeginsAndReleaseEndsTheHold) {
  HeadlessBackend::TouchDown({150, 150});
  EXPECT_GE(Frame(1.0f / 60), 1);
  EXPECT_TRUE(hold->isHolding());
  HeadlessBackend::TouchUp({150, 150});
  EXPECT_EQ(Frame(1.0f / 60), 0);
  EXPECT_FALSE(hold->isHolding());
  EXPECT_EQ(Frame(1.0f / 60), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
}

// The touch stays down throughout, yet enabling the button again does not resume the hold: a new
// press is needed. Listeners that undo their work in OnEnd get no call here.
TEST_F(KitButtonHoldTest, DisablingEndsTheHoldWithoutOnEnd) {
  HeadlessBackend::TouchDown({150, 150});
  Frame(1.0f / 60);
  hold->SetEnabled(false);
  hold->SetEnabled(true);
  EXPECT_FALSE(hold->isHolding());
  EXPECT_EQ(Frame(1.0f / 60), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
}

// A refused value leaves the threshold at 0.02 and writes a log message.
TEST_F(KitButtonHoldTest, ThresholdOfZeroOrLessIsRefused) {
  for (float bad : {0.0f, -1.0f}) {
    hold->SetThreshold(bad);
    EXPECT_EQ(hold->Threshold(), 0.02f);
  }
  EXPECT_TRUE(Logged("threshold"));
}

}  // namespace
}  // namespace uikit_test
