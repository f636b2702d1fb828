#include "engine/render/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
  Rect safeArea{0, 0, 1080, 1920};
};

ScreenState& S() { return Runtime::Current().Global<ScreenState>(); }

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
Rect Screen::safeArea() { return S().safeArea; }

void Screen::SetResolution(int width, int height) {
  auto& s = S();
  s.width = width;
  s.height = height;
  s.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetSafeArea(Rect area) { S().safeArea = area; }

}  // namespace engine
