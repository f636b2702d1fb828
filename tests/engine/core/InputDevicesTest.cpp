// The touches and the mouse as the game reads them: the cancelled phase,
// the touch type, the mouse's own buttons and wheel, and the first touch
// standing in for the mouse.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Input.h"

using engine::HeadlessBackend;
using engine::Input;
using engine::TouchPhase;
using engine::TouchType;
using engine::Vector2;

namespace {

class InputDevices : public testing_support::RuntimeTest {
 protected:
  struct Buttons {
    bool down, held, up;
    bool operator==(const Buttons&) const = default;
  };
  static Buttons Read(int button) {
    return {Input::GetMouseButtonDown(button), Input::GetMouseButton(button), Input::GetMouseButtonUp(button)};
  }
};

TEST_F(InputDevices, ACancelledTouchEndsInTheCancelledPhase) {
  HeadlessBackend::TouchDown({10, 10});
  HeadlessBackend::Step();
  HeadlessBackend::TouchCancel({30, 10});
  HeadlessBackend::Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 0}));
  EXPECT_TRUE(Input::GetMouseButtonUp(0)) << "the first touch lets go of the mouse button it stands for";
  HeadlessBackend::Step();
  EXPECT_EQ(Input::touchCount(), 0);
  // A touch cancelled before any frame saw it still shows its press.
  HeadlessBackend::TouchDown({5, 5});
  HeadlessBackend::TouchCancel({5, 5});
  HeadlessBackend::Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  HeadlessBackend::Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputDevices, TouchesKeepTheirType) {
  HeadlessBackend::TouchDown({1, 1}, 0, TouchType::Indirect);
  HeadlessBackend::TouchDown({2, 2}, 1);
  HeadlessBackend::Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).type, TouchType::Indirect);
  EXPECT_EQ(Input::GetTouch(1).type, TouchType::Direct);
}

TEST_F(InputDevices, EachMouseButtonGoesDownIsHeldAndGoesUpWithoutMakingATouch) {
  EXPECT_FALSE(Input::mousePresent());
  for (int button : {0, 1, 2}) {
    SCOPED_TRACE(button);
    HeadlessBackend::MouseDown({40, 50}, button);
    HeadlessBackend::Step();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector2{40, 50}));
    EXPECT_EQ(Read(button), (Buttons{true, true, false}));
    for (int other : {0, 1, 2}) {
      if (other != button) {
        EXPECT_EQ(Read(other), (Buttons{false, false, false})) << other;
      }
    }
    HeadlessBackend::Step();
    EXPECT_EQ(Read(button), (Buttons{false, true, false}));
    HeadlessBackend::MouseUp({40, 50}, button);
    HeadlessBackend::Step();
    EXPECT_EQ(Read(button), (Buttons{false, false, true}));
    HeadlessBackend::Step();
    EXPECT_EQ(Read(button), (Buttons{false, false, false}));
  }
  // A click between two frames shows its press, then its release.
  HeadlessBackend::MouseDown({1, 1}, 1);
  HeadlessBackend::MouseUp({1, 1}, 1);
  HeadlessBackend::Step();
  EXPECT_EQ(Read(1), (Buttons{true, true, false}));
  HeadlessBackend::Step();
  EXPECT_EQ(Read(1), (Buttons{false, false, true}));
}

TEST_F(InputDevices, TheWheelCountsWhatTurnedSinceTheLastFrame) {
  HeadlessBackend::MouseScroll({0, 1});
  HeadlessBackend::MouseScroll({0, 2});
  HeadlessBackend::Step();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
  HeadlessBackend::Step();
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputDevices, TheFirstTouchStandsInForTheMouse) {
  HeadlessBackend::MouseMove({900, 900});
  HeadlessBackend::Step();
  HeadlessBackend::TouchDown({10, 20}, 3);
  HeadlessBackend::Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
  EXPECT_EQ(Read(0), (Buttons{true, true, false}));
  EXPECT_EQ(Read(1), (Buttons{false, false, false}));
  // A second finger does not move it; when the first lifts, the next one
  // takes over.
  HeadlessBackend::TouchDown({500, 500}, 4);
  HeadlessBackend::Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
  HeadlessBackend::TouchUp({10, 20}, 3);
  HeadlessBackend::Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  HeadlessBackend::Step();
  EXPECT_EQ(Input::mousePosition(), (Vector2{500, 500}));
  EXPECT_TRUE(Input::GetMouseButton(0));
  HeadlessBackend::TouchUp({500, 500}, 4);
  HeadlessBackend::Step();
  HeadlessBackend::Step();
  // With no touch left the mouse stays where the last touch was.
  EXPECT_EQ(Input::mousePosition(), (Vector2{500, 500}));
  EXPECT_EQ(Read(0), (Buttons{false, false, false}));
}

}  // namespace
