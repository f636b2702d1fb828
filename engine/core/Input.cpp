/*
 * Gathers what the backend reports between frames and turns it, in the Input phase of each frame,
 * into what the game reads. The report calls record pointers, button edges, mouse position and
 * scroll as pending data. Step then rebuilds the touches, steps the buttons and lets the first
 * touch stand in for button 0, so touch, button, position and scroll reads stay the same until the
 * next Step. All of it lives in one InputState reached through the current Runtime.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Pointer {
  int id;
  Vector2 position;
  TouchType type = TouchType::Direct;
  float pressure = 1;
  bool pressed = false;    // pressed since the last step
  bool released = false;   // released or cancelled since the last step
  bool cancelled = false;  // the release was a cancel
};

// One mouse button: what the backend reported since the last step, and what
// the game reads this frame.
struct MouseButton {
  bool physical = false;
  bool downPending = false, upPending = false;
  bool down = false, up = false, held = false;

  // Gives at most one edge per step, the press first: a click pressed and released between two
  // steps reads as down and held in this frame, then as up and not held in the next. With no edge
  // pending, held follows the physical state.
  void Step() {
    down = up = false;
    if (downPending) {
      down = held = true;
      downPending = false;
    } else if (upPending) {
      up = true;
      held = false;
      upPending = false;
    } else {
      held = physical;
    }
  }
};

constexpr int kMouseButtons = 3;

struct InputState {
  std::vector<Pointer> pointers;  // pointers held or changed since the last step
  std::vector<Touch> touches;     // what the game reads this frame
  std::array<MouseButton, kMouseButtons> buttons;
  // This frame's button 0, 1 and 2, with the first touch standing in for 0.
  std::array<bool, kMouseButtons> held{}, down{}, up{};
  bool mousePresent = false;
  Vector2 mouse, pendingMouse;
  bool mouseMoved = false;
  Vector2 scroll, pendingScroll;
  InputState();
  void Step();
  void StepTouches();
};

InputState& S() { return Runtime::Current().Global<InputState>(); }

// The hook keeps this pointer, so the state must stay at its address for as long as the hook can
// run.
InputState::InputState() {
  Runtime::Current().AddFrameHook(FramePhase::Input, [this] { Step(); });
}

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

// Adds a pointer when the id is new. The reference points into the vector, so it holds only until
// the next insertion or removal.
Pointer& Find(InputState& s, int id) {
  for (auto& p : s.pointers) {
    if (p.id == id) return p;
  }
  s.pointers.push_back(Pointer{id, {}});
  return s.pointers.back();
}

void InputState::StepTouches() {
  std::vector<Touch> next;
  std::vector<int> ended;
  for (auto& p : pointers) {
    const Touch* prev = nullptr;
    for (auto& t : touches) {
      // A touch that is already over does not count as previous, so the same id pressed again
      // right after it starts a new touch with Began.
      if (t.fingerId == p.id && !IsOver(t.phase)) prev = &t;
    }
    Touch t;
    t.fingerId = p.id;
    t.position = p.position;
    t.type = p.type;
    t.pressure = p.pressure;
    if (!prev) {
      if (!p.pressed) continue;
      // A press that was released before this step still shows as a press;
      // it ends at the next step.
      t.phase = TouchPhase::Began;
    } else {
      // Measured from step to step: from (10, 5), moves to (12, 5) and then (15, 9) within one
      // frame give (5, 4) and Moved.
      t.deltaPosition = p.position - prev->position;
      if (p.released) {
        t.phase = p.cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
        ended.push_back(p.id);
      } else {
        t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
      }
    }
    p.pressed = false;
    next.push_back(t);
  }
  // The pointer goes now, but its final touch stays in next, so the game can read the end for one
  // frame.
  std::erase_if(pointers, [&](const Pointer& p) {
    return std::find(ended.begin(), ended.end(), p.id) != ended.end();
  });
  touches = std::move(next);
}

void InputState::Step() {
  StepTouches();

  // With no new report the old position stays, which after a touch is where that touch last was.
  if (mouseMoved) mouse = pendingMouse;
  mouseMoved = false;
  scroll = pendingScroll;
  pendingScroll = {};
  for (int b = 0; b < kMouseButtons; ++b) {
    buttons[b].Step();
    held[b] = buttons[b].held;
    down[b] = buttons[b].down;
    up[b] = buttons[b].up;
  }
  if (!touches.empty()) {
    const Touch& first = touches.front();
    mouse = first.position;
    down[0] = down[0] || first.phase == TouchPhase::Began;
    up[0] = up[0] || IsOver(first.phase);
    held[0] = held[0] || !IsOver(first.phase);
  }
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  // Out of range gives a default Touch, which reads as finger 0 in phase Began, so callers need to
  // check touchCount() first.
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[index];
}

bool Input::mousePresent() { return S().mousePresent; }
bool Input::GetMouseButton(int button) { return ValidButton(button) && S().held[button]; }
bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && S().down[button]; }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && S().up[button]; }
Vector2 Input::mousePosition() { return S().mouse; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }

void Input::PointerDown(int id, Vector2 pos, TouchType type, float pressure) {
  auto& p = Find(S(), id);
  p.position = pos;
  p.type = type;
  p.pressure = pressure;
  p.pressed = true;
  p.released = false;
  p.cancelled = false;
}
// Adds nothing, unlike PointerDown: an id with no pointer is ignored, as it is for a release or a
// cancel.
void Input::PointerMove(int id, Vector2 pos) {
  for (auto& p : S().pointers) {
    if (p.id == id) p.position = pos;
  }
}
void Input::PointerUp(int id, Vector2 pos) {
  for (auto& p : S().pointers) {
    if (p.id == id) {
      p.position = pos;
      p.released = true;
    }
  }
}
void Input::PointerCancel(int id, Vector2 pos) {
  for (auto& p : S().pointers) {
    if (p.id == id) {
      p.position = pos;
      p.released = true;
      p.cancelled = true;
    }
  }
}

void Input::MouseMove(Vector2 pos) {
  auto& s = S();
  s.mousePresent = true;
  s.pendingMouse = pos;
  s.mouseMoved = true;
}
void Input::MouseButtonDown(int button, Vector2 pos) {
  MouseMove(pos);
  if (!ValidButton(button)) return;
  auto& b = S().buttons[button];
  // Without this, a repeated press report for a button already down would read as a second press.
  if (b.physical) return;
  b.physical = true;
  b.downPending = true;
}
void Input::MouseButtonUp(int button, Vector2 pos) {
  MouseMove(pos);
  if (!ValidButton(button)) return;
  auto& b = S().buttons[button];
  if (!b.physical) return;
  b.physical = false;
  b.upPending = true;
}
void Input::MouseScroll(Vector2 delta) {
  auto& s = S();
  s.mousePresent = true;
  // Added up until the next step, so wheel reports of 1 and 2 in one frame read as 3.
  s.pendingScroll += delta;
}

}  // namespace engine
