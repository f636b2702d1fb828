#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Pointer {
  int id;
  Vector2 position;
  bool pressed = false;   // pressed since the last step
  bool released = false;  // released since the last step
};

struct InputState {
  std::vector<Pointer> pointers;  // pointers held or changed since the last step
  std::vector<Touch> touches;     // what the game reads this frame
  Vector2 mouse;
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  ListenerToken hook = 0;
  InputState();
  void Step();
};

InputState& S() { return Runtime::Current().Global<InputState>(); }

InputState::InputState() {
  hook = Runtime::Current().AddFrameHook(FramePhase::Input, [this] { Step(); });
}

Pointer& Find(InputState& s, int id) {
  for (auto& p : s.pointers) {
    if (p.id == id) return p;
  }
  s.pointers.push_back(Pointer{id, {}});
  return s.pointers.back();
}

void InputState::Step() {
  std::vector<Touch> next;
  std::vector<int> ended;
  for (auto& p : pointers) {
    const Touch* prev = nullptr;
    for (auto& t : touches) {
      if (t.fingerId == p.id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) prev = &t;
    }
    Touch t;
    t.fingerId = p.id;
    t.position = p.position;
    if (!prev) {
      if (!p.pressed) continue;
      // A press that was released before this step still shows as a press;
      // it ends at the next step.
      t.phase = TouchPhase::Began;
    } else {
      t.deltaPosition = p.position - prev->position;
      if (p.released) {
        t.phase = TouchPhase::Ended;
        ended.push_back(p.id);
      } else {
        t.phase = (t.deltaPosition.x != 0 || t.deltaPosition.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
      }
    }
    p.pressed = false;
    next.push_back(t);
  }
  std::erase_if(pointers, [&](const Pointer& p) {
    return std::find(ended.begin(), ended.end(), p.id) != ended.end();
  });
  touches = std::move(next);

  mouseDown = mouseUp = mouseHeld = false;
  for (auto& t : touches) {
    if (t.fingerId != 0) continue;
    mouse = t.position;
    mouseDown = t.phase == TouchPhase::Began;
    mouseUp = t.phase == TouchPhase::Ended;
    mouseHeld = t.phase != TouchPhase::Ended;
  }
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[index];
}
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseUp; }
Vector2 Input::mousePosition() { return S().mouse; }

void Input::PointerDown(int id, Vector2 pos) {
  auto& p = Find(S(), id);
  p.position = pos;
  p.pressed = true;
  p.released = false;
}
void Input::PointerMove(int id, Vector2 pos) {
  auto& s = S();
  for (auto& p : s.pointers) {
    if (p.id == id) p.position = pos;
  }
  if (id == 0) s.mouse = pos;
}
void Input::PointerUp(int id, Vector2 pos) {
  auto& s = S();
  for (auto& p : s.pointers) {
    if (p.id == id) {
      p.position = pos;
      p.released = true;
    }
  }
}

}  // namespace engine
