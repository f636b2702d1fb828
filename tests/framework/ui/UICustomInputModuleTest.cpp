/*
 * Feeds touches and mouse input to UICustomInputModule and checks which pointer events reach which
 * object. SetUp puts the module beside the event system and lays out two separate images, "a" and
 * "b". Recorder components write each event into one shared log, so the tests can compare the
 * exact order across both objects. Input set through the headless backend has no effect until a
 * frame is stepped, and tests clear the log once the frames that merely prepare a situation are
 * over.
 */
#include "framework/ui/UICustomInputModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiScene.h"

namespace {

using engine::GameObject;
using engine::HeadlessBackend;
using engine::PointerEventData;
using engine::TouchType;
using engine::Vector2;
using Log = std::vector<std::string>;

// Writes down every pointer event it gets as "<object>:<event>", clicks
// with their count ("a:click2"), presses with their button ("a:down(right)").
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDropHandler,
                 public engine::IScrollHandler {
 public:
  // The log belongs to the fixture; the component merely holds a pointer to it.
  explicit Recorder(Log* log) : log_(log) {}
  void OnPointerDown(PointerEventData& d) override { Write("down" + Button(d)); }
  void OnPointerUp(PointerEventData& d) override { Write("up" + Button(d)); }
  // The count comes before the button, as in "click1(right)".
  void OnPointerClick(PointerEventData& d) override { Write("click" + std::to_string(d.clickCount) + Button(d)); }
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnBeginDrag(PointerEventData&) override { Write("beginDrag"); }
  void OnDrag(PointerEventData&) override { Write("drag"); }
  void OnEndDrag(PointerEventData&) override { Write("endDrag"); }
  void OnDrop(PointerEventData&) override { Write("drop"); }
  // The scroll amount is cut to a whole number: a delta of 3 is written as "scroll3".
  void OnScroll(PointerEventData& d) override { Write("scroll" + std::to_string(static_cast<int>(d.scrollDelta.y))); }

 private:
  // The left button adds nothing, which keeps the entries of touches and ordinary clicks short.
  static std::string Button(const PointerEventData& d) {
    switch (d.button) {
      case PointerEventData::InputButton::Left: return "";
      case PointerEventData::InputButton::Right: return "(right)";
      case PointerEventData::InputButton::Middle: return "(middle)";
    }
    return "";
  }
  // Uses the name of the object the component sits on, so one Recorder type serves both images.
  void Write(const std::string& what) { log_->push_back(name() + ":" + what); }
  Log* log_;
};

// Only clicks, with their counts.
class ClickCounter : public engine::Component, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData& d) override { counts.push_back(d.clickCount); }
  std::vector<int> counts;
};

// An overlay canvas on a 1080 x 1920 screen, with the event system and the
// game's module; "a" covers (0, 0) to (200, 200), "b" (500, 0) to (700, 200).
class CustomInputModule : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    GameObject* events = GameObject::Create("EventSystem");
    eventSystem = events->AddComponent<engine::EventSystem>();
    module = events->AddComponent<KIT::UICustomInputModule>();
    canvas = &ui_test::MakeCanvas("Canvas")->gameObject();
    a = &ui_test::MakeImage("a", canvas, 0, 0, 200, 200)->gameObject();
    b = &ui_test::MakeImage("b", canvas, 500, 0, 200, 200)->gameObject();
    // One frame for the event system and the module to get going before the first input arrives.
    HeadlessBackend::Step();
  }
  void Record(GameObject* g) { g->AddComponent<Recorder>(&log); }
  // Press and release fall into separate frames, so the module meets them one after the other.
  static void Tap(Vector2 p, int finger = 0) {
    HeadlessBackend::TouchDown(p, finger);
    HeadlessBackend::Step();
    HeadlessBackend::TouchUp(p, finger);
    HeadlessBackend::Step();
  }

  engine::EventSystem* eventSystem = nullptr;
  KIT::UICustomInputModule* module = nullptr;
  GameObject* canvas = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  Log log;
};

// The centres of "a" and "b", and a point that neither of them covers.
constexpr Vector2 kOnA{100, 100}, kOnB{600, 100}, kOnNothing{900, 900};

// ---- click counting ----

struct ClickCase {
  // Also the last part of the test's name, so it must be unique and consist of letters, digits and
  // underscores.
  const char* name;
  std::vector<float> pressAt;  // seconds of unscaled time after the first press
  // One expected click count for each entry of pressAt.
  std::vector<int> counts;
  // Set to 0 in one case to show that the count does not depend on game time.
  float timeScale = 1;
};

class ClickCounts : public CustomInputModule, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickCounts, FollowTheUnscaledTimeBetweenPressesOfTheSameObject) {
  const ClickCase& c = GetParam();
  auto* counter = a->AddComponent<ClickCounter>();
  engine::Time::SetTimeScale(c.timeScale);
  constexpr float kHeld = 0.05f;
  float previous = 0;
  for (std::size_t i = 0; i < c.pressAt.size(); ++i) {
    // The press shows in the frame that follows it, the release one frame
    // later: the frame lengths put each press at its time.
    HeadlessBackend::TouchDown(kOnA);
    // The frame of the release has already used up kHeld of the gap. For presses at 0, 0.2 and 0.5
    // the frames are 0.15 and 0.25 long. Presses must therefore lie more than 0.05 s apart, or the
    // frame length would not be positive.
    HeadlessBackend::Step(i == 0 ? kHeld : c.pressAt[i] - previous - kHeld);
    HeadlessBackend::TouchUp(kOnA);
    HeadlessBackend::Step(kHeld);
    previous = c.pressAt[i];
  }
  EXPECT_EQ(counter->counts, c.counts);
}

// The gap between two presses decides: 0.15 and 0.2 s count up, while 0.3 and 0.35 s start again
// at 1. The last case repeats the first with game time stopped and expects the same counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickCounts,
    testing::Values(ClickCase{"a_pause_of_0_3_s_starts_again", {0, 0.2f, 0.5f}, {1, 2, 1}},
                    ClickCase{"quick_taps_count_up", {0, 0.15f, 0.3f, 0.45f}, {1, 2, 3, 4}},
                    ClickCase{"slow_taps_stay_at_one", {0, 0.35f, 0.7f}, {1, 1, 1}},
                    ClickCase{"game_time_standing_still_changes_nothing", {0, 0.2f, 0.5f}, {1, 2, 1}, 0}),
    [](const testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST_F(CustomInputModule, APressOfAnotherObjectStartsTheCountAgain) {
  auto* onA = a->AddComponent<ClickCounter>();
  auto* onB = b->AddComponent<ClickCounter>();
  Tap(kOnA);
  Tap(kOnB);
  Tap(kOnA);
  Tap(kOnA);
  // The second tap on "a" counts as 1 although it comes quickly, because "b" was pressed in
  // between. The third follows directly and counts as 2.
  EXPECT_EQ(onA->counts, (std::vector<int>{1, 1, 2}));
  EXPECT_EQ(onB->counts, (std::vector<int>{1}));
}

// ---- which touch is heard ----

TEST_F(CustomInputModule, OnlyTheFirstFingerPressesDragsAndClicks) {
  Record(a);
  Record(b);
  HeadlessBackend::TouchDown(kOnA, 0);
  // Second in the list of touches while finger 0 is down, so its press, move and release over "b"
  // leave no trace.
  HeadlessBackend::TouchDown(kOnB, 2);
  HeadlessBackend::Step();
  HeadlessBackend::TouchMove({650, 150}, 2);
  HeadlessBackend::Step();
  HeadlessBackend::TouchUp({650, 150}, 2);
  HeadlessBackend::TouchUp(kOnA, 0);
  HeadlessBackend::Step();
  // A finger that lifts also leaves the object, hence the exit after the click.
  EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:click1", "a:exit"}));
}

TEST_F(CustomInputModule, WhenTheFirstFingerLiftsTheNextOnePressesWhereItIs) {
  Record(a);
  Record(b);
  HeadlessBackend::TouchDown(kOnA, 0);
  HeadlessBackend::TouchDown(kOnB, 2);
  HeadlessBackend::Step();
  HeadlessBackend::TouchUp(kOnA, 0);
  // Finger 0 is still the first touch in the frame of its release, so finger 2 is not heard before
  // the next one.
  HeadlessBackend::Step();
  log.clear();
  HeadlessBackend::Step();  // finger 2 is now the first touch
  HeadlessBackend::TouchUp(kOnB, 2);
  HeadlessBackend::Step();
  EXPECT_EQ(log, (Log{"b:enter", "b:down", "b:up", "b:click1", "b:exit"}));
}

TEST_F(CustomInputModule, AFingerWithIdOneThatTakesOverPressesNothingUntilItsRecordWasReleased) {
  Record(a);
  Record(b);
  HeadlessBackend::TouchDown(kOnA, 0);
  // The same steps as in the test before, but with finger id 1 instead of 2, which changes the
  // outcome.
  HeadlessBackend::TouchDown(kOnB, 1);
  HeadlessBackend::Step();
  HeadlessBackend::TouchUp(kOnA, 0);
  HeadlessBackend::Step();
  log.clear();
  // Finger 1 takes over with the record made at the start: it only enters
  // and leaves, and its release clicks nothing.
  HeadlessBackend::Step();
  // Moved off "b" to show that the pointer is followed even though no press was made: the exit
  // comes from this.
  HeadlessBackend::TouchMove(kOnNothing, 1);
  HeadlessBackend::Step();
  HeadlessBackend::TouchUp(kOnNothing, 1);
  HeadlessBackend::Step();
  EXPECT_EQ(log, (Log{"b:enter", "b:exit"}));
  // Released once, its record is gone: the next finger 1 presses.
  log.clear();
  Tap(kOnB, 1);
  EXPECT_EQ(log, (Log{"b:enter", "b:down", "b:up", "b:click1", "b:exit"}));
}

TEST_F(CustomInputModule, IndirectTouchesAreNotHeardAndKeepTheMouseOutToo) {
  Record(a);
  HeadlessBackend::MouseDown(kOnA);
  // While a touch is present the mouse is not consulted, even if that touch is itself ignored.
  // Neither of the two reaches "a".
  HeadlessBackend::TouchDown(kOnA, 3, TouchType::Indirect);
  HeadlessBackend::Step();
  HeadlessBackend::MouseUp(kOnA);
  HeadlessBackend::TouchUp(kOnA, 3);
  HeadlessBackend::Step();
  // The message is built only when the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
  // A direct finger after the indirect one in the list is heard.
  HeadlessBackend::TouchDown(kOnNothing, 3, TouchType::Indirect);
  // The indirect touch is skipped over instead of ending the search for a finger to hear.
  HeadlessBackend::TouchDown(kOnA, 4);
  HeadlessBackend::Step();
  EXPECT_EQ(log, (Log{"a:enter", "a:down"}));
}

// ---- a cancelled touch ----

TEST_F(CustomInputModule, ACancelledTouchReleasesOverNothing) {
  Record(a);
  HeadlessBackend::TouchDown(kOnA);
  HeadlessBackend::Step();
  HeadlessBackend::TouchCancel(kOnA);
  HeadlessBackend::Step();
  // "a" gets its pointer up, so it does not stay pressed, but no click follows although the finger
  // never left it.
  EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:up", "a:exit"}));
}

TEST_F(CustomInputModule, ACancelledDragEndsWithoutADrop) {
  Record(a);
  Record(b);
  HeadlessBackend::TouchDown(kOnA);
  HeadlessBackend::Step();
  // Moving from "a" to "b" with the finger down starts the drag that the cancel then has to end.
  HeadlessBackend::TouchMove(kOnB);
  HeadlessBackend::Step();
  log.clear();
  HeadlessBackend::TouchCancel(kOnB);
  HeadlessBackend::Step();
  // Pointer up to the pressed object, no drop, end drag, exit.
  EXPECT_EQ(log, (Log{"a:up", "a:endDrag", "b:exit"}));
  // A release over "b" would have dropped there.
  log.clear();
  HeadlessBackend::TouchDown(kOnA);
  HeadlessBackend::Step();
  HeadlessBackend::TouchMove(kOnB);
  HeadlessBackend::Step();
  log.clear();
  HeadlessBackend::TouchUp(kOnB);
  HeadlessBackend::Step();
  // With an ordinary release the drop comes after the pointer up and before the end of the drag;
  // that entry is all the cancel leaves out.
  EXPECT_EQ(log, (Log{"a:up", "b:drop", "a:endDrag", "b:exit"}));
}

TEST_F(CustomInputModule, LosingFocusEndsADragAtOnceAndTheModuleGoesOn) {
  Record(a);
  Record(b);
  HeadlessBackend::TouchDown(kOnA);
  HeadlessBackend::Step();
  HeadlessBackend::TouchMove(kOnB);
  HeadlessBackend::Step();
  log.clear();
  // The finger is still down here. The press and the drag end at once, and unlike a cancelled
  // touch this does drop on "b".
  HeadlessBackend::Focus(false);
  HeadlessBackend::Step();
  EXPECT_EQ(log, (Log{"a:up", "b:drop", "a:endDrag"}));
  // Without focus the touch is still processed: its release goes to "b".
  log.clear();
  HeadlessBackend::TouchUp(kOnB);
  HeadlessBackend::Step();
  // The press was already ended by the loss of focus, so the real release brings no second pointer
  // up, drop or click.
  EXPECT_EQ(log, (Log{"b:exit"}));
}

// ---- the mouse ----

TEST_F(CustomInputModule, TheMouseAloneIsOnlyHeardWithTheLeftButtonBusy) {
  Record(a);
  HeadlessBackend::MouseMove(kOnA);
  HeadlessBackend::Step();
  HeadlessBackend::MouseScroll({0, 3});
  HeadlessBackend::Step();
  // Buttons 1 and 2 are ignored on their own, like the movement and the scrolling before them.
  for (int button : {1, 2}) {
    HeadlessBackend::MouseDown(kOnA, button);
    HeadlessBackend::Step();
    HeadlessBackend::MouseUp(kOnA, button);
    HeadlessBackend::Step();
  }
  EXPECT_TRUE(log.empty()) << log.front();

  // From here the left button is held, and the same scroll and right press that were ignored above
  // now arrive.
  HeadlessBackend::MouseDown(kOnA);
  HeadlessBackend::Step();
  HeadlessBackend::MouseScroll({0, 3});
  HeadlessBackend::MouseDown(kOnA, 1);
  HeadlessBackend::Step();
  // Released while the left button is still down; without it this release would not be heard.
  HeadlessBackend::MouseUp(kOnA, 1);
  HeadlessBackend::Step();
  HeadlessBackend::MouseUp(kOnA);
  HeadlessBackend::Step();
  // A mouse press enters only in the move step after it.
  EXPECT_EQ(log, (Log{"a:down", "a:enter", "a:down(right)", "a:scroll3", "a:up(right)", "a:click1(right)", "a:up",
                      "a:click1"}));
}

TEST_F(CustomInputModule, AMouseReleaseEntersWhatIsUnderThePointerAndStaysThere) {
  Record(a);
  Record(b);
  HeadlessBackend::MouseDown(kOnA);
  HeadlessBackend::Step();
  log.clear();
  // Moved and released in one frame: no click on "b", and the pointer is
  // over "b" from then on, as a mouse is (a finger would leave).
  HeadlessBackend::MouseUp(kOnB);
  HeadlessBackend::Step();
  HeadlessBackend::Step();
  // The pointer up goes to "a", where the press began. There is no exit from "b" even after a
  // further frame.
  EXPECT_EQ(log, (Log{"a:up", "a:exit", "b:enter"}));
}

// ---- selection ----

class Selectable : public engine::Component, public engine::ISelectHandler, public engine::IDeselectHandler {
 public:
  // Writes into the fixture's log too, which it does not own.
  explicit Selectable(Log* log) : log_(log) {}
  void OnSelect(PointerEventData&) override { log_->push_back(name() + ":select"); }
  void OnDeselect(PointerEventData&) override { log_->push_back(name() + ":deselect"); }

 private:
  Log* log_;
};

TEST_F(CustomInputModule, APressElsewhereDropsTheSelection) {
  a->AddComponent<Selectable>(&log);
  eventSystem->SetSelectedGameObject(a);
  Tap(kOnA);  // on the selected object: it stays
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), a);
  Tap(kOnB);
  // A press on something else clears the selection; "b" does not take it over.
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
  // One select entry in all: tapping the object that is already selected does not select it again.
  EXPECT_EQ(log, (Log{"a:select", "a:deselect"}));
}

TEST_F(CustomInputModule, ActivationSelectsTheFirstSelectedObject) {
  a->AddComponent<Selectable>(&log);
  // The module is already active after SetUp, so it is switched off for a frame to make the later
  // enabling a fresh activation.
  module->SetEnabled(false);
  HeadlessBackend::Step();
  eventSystem->SetFirstSelectedGameObject(a);
  module->SetEnabled(true);
  // The touch lies on "a" itself, since a press elsewhere would drop the selection again.
  HeadlessBackend::TouchDown(kOnA);
  HeadlessBackend::Step();
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), a);
  EXPECT_EQ(log, (Log{"a:select"}));
}

}  // namespace
