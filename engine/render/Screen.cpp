/*
 * Keeps the screen's values in one ScreenState owned by the current Runtime, which the static
 * methods read and write. A change of size or safe area is stored in full before `changed` is
 * raised, so a listener reads the new values; SetDpi raises nothing.
 */
#include "engine/render/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  Rect safeArea{0, 0, 1080, 1920};
  Event<> changed;
};

bool SameRect(Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

ScreenState& S() { return Runtime::Current().Global<ScreenState>(); }

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() { return S().safeArea; }

void Screen::SetResolution(int width, int height) {
  auto& s = S();
  const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  // The safe area counts too: the same size with a reduced safe area still resets it and raises
  // the event.
  if (s.width == width && s.height == height && SameRect(s.safeArea, whole)) return;
  s.width = width;
  s.height = height;
  s.safeArea = whole;
  s.changed.Invoke();
}

void Screen::SetDpi(float dpi) { S().dpi = dpi; }

void Screen::SetSafeArea(Rect area) {
  auto& s = S();
  if (SameRect(s.safeArea, area)) return;
  s.safeArea = area;
  s.changed.Invoke();
}

Event<>& Screen::OnChanged() { return S().changed; }

}  // namespace engine
