/*
 * Checks which objects get which pointer events, and in what order, as a finger presses, moves and
 * lifts on the headless backend. Recorder components append each event to one log held by the
 * fixture, so a test compares a whole sequence at once. Every touch change is followed by a step,
 * which gives the event system a frame to act on it before the log is read. The drag tests build
 * on the same fixture but begin with the finger already down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "UiScene.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;

namespace {

// Writes down the press events it gets, as "<object>:<event>".
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
 public:
  // Keeps only a pointer to the caller's log. Several recorders share one log, which is what makes
  // the order between different objects visible.
  explicit PressRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData&) override { Write("click"); }
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }

 private:
  void Write(const char* what) { log_->push_back(name() + ":" + what); }
  std::vector<std::string>* log_;
};

// Writes down the drag events it gets.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // Given the same log as a PressRecorder, it lets drag and press events interleave in the order
  // they arrive.
  explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
  void OnBeginDrag(PointerEventData&) override { Write("beginDrag"); }
  void OnDrag(PointerEventData&) override { Write("drag"); }
  void OnEndDrag(PointerEventData&) override { Write("endDrag"); }

 private:
  void Write(const char* what) { log_->push_back(name() + ":" + what); }
  std::vector<std::string>* log_;
};

// Only clicks.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  // With no down or up handler here, those two events pass on to a parent that has one.
  void OnPointerClick(PointerEventData& d) override { counts.push_back(d.clickCount); }
  // One entry for each click, holding the count the event carried: a double tap leaves 1, 2.
  std::vector<int> counts;
};

using Log = std::vector<std::string>;

class PointerEvents : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    ui_test::MakeEventSystem();
    canvas = MakeCanvas("Canvas");
  }
  // Press and release fall in separate frames, so a tap takes two steps and involves no movement.
  void Tap(Vector2 p) {
    HeadlessBackend::TouchDown(p);
    HeadlessBackend::Step();
    HeadlessBackend::TouchUp(p);
    HeadlessBackend::Step();
  }
  Canvas* canvas = nullptr;
  Log log;
};

TEST_F(PointerEvents, PressAndReleaseGiveDownUpClickInThatOrder) {
  auto* button = MakeImage("button", &canvas->gameObject(), 0, 0, 200, 200);
  button->gameObject().AddComponent<PressRecorder>(&log);
  Tap({100, 100});
  // Lifting a finger also ends its hover, so exit follows the click although the pointer never
  // left the button.
  EXPECT_EQ(log, (Log{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

TEST_F(PointerEvents, EventsGoUpTheHierarchyToTheFirstHandler) {
  auto* panel = MakeImage("panel", &canvas->gameObject(), 0, 0, 500, 500);
  panel->gameObject().AddComponent<PressRecorder>(&log);
  // The icon covers the panel's corner, so the tap at (50, 50) lands on the icon and reaches the
  // panel only by going up from it.
  auto* icon = MakeImage("icon", &panel->gameObject(), 0, 0, 100, 100);
  auto* clicks = icon->gameObject().AddComponent<ClickOnly>();
  Tap({50, 50});
  // Down and up reach the panel; the click stays with the icon, the first
  // click handler from the object under the pointer.
  EXPECT_EQ(log, (Log{"panel:enter", "panel:down", "panel:up", "panel:exit"}));
  EXPECT_EQ(clicks->counts, (std::vector<int>{1}));
}

TEST_F(PointerEvents, ReleasingOverAnotherObjectDoesNotClick) {
  auto* a = MakeImage("a", &canvas->gameObject(), 0, 0, 100, 100);
  a->gameObject().AddComponent<PressRecorder>(&log);
  // No recorder is needed on b: it only has to be what lies under the finger at the release.
  MakeImage("b", &canvas->gameObject(), 500, 0, 100, 100);
  HeadlessBackend::TouchDown({50, 50});
  HeadlessBackend::Step();
  HeadlessBackend::TouchMove({550, 50});
  HeadlessBackend::Step();
  HeadlessBackend::TouchUp({550, 50});
  HeadlessBackend::Step();
  // The exit comes with the move, while up still goes to the object that was pressed, wherever the
  // finger lifts.
  EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:exit", "a:up"}));
}

TEST_F(PointerEvents, ClickCountCountsPressesOnTheSameObjectWithinTheDoubleClickTime) {
  auto* clicks = MakeImage("button", &canvas->gameObject(), 0, 0, 200, 200)->gameObject().AddComponent<ClickOnly>();
  auto* other = MakeImage("other", &canvas->gameObject(), 500, 0, 200, 200)->gameObject().AddComponent<ClickOnly>();
  Time::SetTimeScale(0);  // unscaled time counts; game time does not matter
  Tap({100, 100});
  Tap({100, 100});  // pressed 2 frames after the first press
  HeadlessBackend::StepSeconds(0.3f);
  Tap({100, 100});  // 0.3 s or more after the previous press
  Tap({600, 100});  // another object
  Tap({100, 100});  // back again: counting starts over
  // The final 1 is due to the tap on the other object: that press comes only four steps after the
  // third tap's press on the button, too soon for the pause to explain it.
  EXPECT_EQ(clicks->counts, (std::vector<int>{1, 2, 1, 1}));
  EXPECT_EQ(other->counts, (std::vector<int>{1}));
}

TEST_F(PointerEvents, ButtonRaisesOnClickOnlyWhileInteractable) {
  auto* image = MakeImage("button", &canvas->gameObject(), 0, 0, 200, 200);
  auto* button = image->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Tap({100, 100});
  button->SetInteractable(false);
  Tap({100, 100});
  // Both taps land on the same spot, so a count of 2 would mean that the button still raised
  // onClick while not interactable.
  EXPECT_EQ(clicks, 1);
}

class Dragging : public PointerEvents {
 protected:
  void SetUp() override {
    PointerEvents::SetUp();
    // A draggable panel holding a pressable item.
    GameObject* panel = &MakeImage("panel", &canvas->gameObject(), 0, 0, 600, 300)->gameObject();
    panel->AddComponent<DragRecorder>(&log);
    // The item handles presses but not drags, and the panel drags but not presses, so each event
    // in the log shows how it was routed.
    GameObject* item = &MakeImage("item", panel, 0, 0, 300, 300)->gameObject();
    item->AddComponent<PressRecorder>(&log);
    // Each test starts with the item pressed at (100, 100) and its enter and down already in the
    // log; drag distances are measured from this point.
    HeadlessBackend::TouchDown({100, 100});
    HeadlessBackend::Step();
  }
  void MoveTo(Vector2 p) {
    HeadlessBackend::TouchMove(p);
    HeadlessBackend::Step();
  }
  void Release(Vector2 p) {
    HeadlessBackend::TouchUp(p);
    HeadlessBackend::Step();
  }
};

TEST_F(Dragging, MovesUnderTheThresholdKeepTheClick) {
  MoveTo({106, 107});  // 9.2 px from the press
  Release({106, 107});
  EXPECT_EQ(log, (Log{"item:enter", "item:down", "item:up", "item:click", "item:exit"}));
}

TEST_F(Dragging, DragStartsAtTheThresholdAndTakesThePressAway) {
  MoveTo({106, 108});  // 10 px exactly
  MoveTo({400, 108});  // over the panel, off the item
  Release({400, 108});
  // The first move begins the drag, gives the item its up and sends the first drag in one frame.
  // There is no click, since the press has been taken away. The second move leaves the item, so
  // its exit comes before that frame's drag.
  EXPECT_EQ(log, (Log{"item:enter", "item:down", "panel:beginDrag", "item:up", "panel:drag", "item:exit",
                      "panel:drag", "panel:endDrag"}));
}

TEST_F(Dragging, LosingFocusEndsADragAtOnce) {
  // 100 px is well past the threshold, yet still on the 300-wide item, so the exit below comes
  // from the lost focus and not from the movement.
  MoveTo({200, 100});
  log.clear();
  HeadlessBackend::Focus(false);
  HeadlessBackend::Step();
  EXPECT_EQ(log, (Log{"panel:endDrag", "item:exit"}));
  log.clear();
  Release({200, 100});
  // The late release must find nothing left to finish: no second endDrag and no click.
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerEvents, EnterAndExitStopAtTheCommonParent) {
  GameObject* parent = &MakeImage("parent", &canvas->gameObject(), 0, 0, 600, 300)->gameObject();
  parent->AddComponent<PressRecorder>(&log);
  GameObject* left = &MakeImage("left", parent, 0, 0, 300, 300)->gameObject();
  left->AddComponent<PressRecorder>(&log);
  GameObject* right = &MakeImage("right", parent, 300, 0, 300, 300)->gameObject();
  right->AddComponent<PressRecorder>(&log);
  HeadlessBackend::TouchDown({100, 100});
  HeadlessBackend::Step();
  // Enter runs from the innermost object outwards, while down goes only to the first handler.
  EXPECT_EQ(log, (Log{"left:enter", "parent:enter", "left:down"}));
  log.clear();
  HeadlessBackend::TouchMove({400, 100});
  HeadlessBackend::Step();
  // The pointer goes from one child to its sibling without leaving the parent, so the parent gets
  // neither an exit nor a second enter.
  EXPECT_EQ(log, (Log{"left:exit", "right:enter"}));
}

}  // namespace
