/*
 * Converts between screen pixels and world units, using the camera's position, its
 * orthographicSize_ and the Screen size. The Screen is asked again on each call, so a resize takes
 * effect at once. Cameras add and remove themselves in a list held by the current Runtime as they
 * are enabled and disabled, and main() takes its front.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct Cameras {
  std::vector<Camera*> enabled;  // in the order they were enabled
};

Cameras& C() { return Runtime::Current().Global<Cameras>(); }

}  // namespace

Camera* Camera::main() {
  auto& list = C().enabled;
  return list.empty() ? nullptr : list.front();
}

void Camera::OnEnable() { C().enabled.push_back(this); }
// Erasing keeps the order of the rest, so when the main camera goes, the next in line takes over.
void Camera::OnDisable() { std::erase(C().enabled, this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

float Camera::unitsPerPixel() const {
  // The view is 2 * orthographicSize_ units high: size 5 on 1920 pixels gives 10 / 1920, about
  // 0.0052.
  return Screen::height() > 0 ? 2.0f * orthographicSize_ / static_cast<float>(Screen::height()) : 0.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform().position();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (w <= 0 || h <= 0) return {eye.x, eye.y, eye.z + screen.z};
  const float halfH = orthographicSize_, halfW = orthographicSize_ * w / h;
  // Pixels 0..w become -1..1 around the eye: on a 1080 x 1920 screen at size 5, halfW is 2.8125,
  // so x = 810 gives 0.5 and lands 1.40625 units to the right.
  return {eye.x + (screen.x / w * 2 - 1) * halfW, eye.y + (screen.y / h * 2 - 1) * halfH, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A size of 0 would make both half extents 0, and the division below needs them nonzero.
  if (w <= 0 || h <= 0 || orthographicSize_ == 0) return {0, 0, world.z - eye.z};
  const float halfH = orthographicSize_, halfW = orthographicSize_ * w / h;
  return {((world.x - eye.x) / halfW + 1) * 0.5f * w, ((world.y - eye.y) / halfH + 1) * 0.5f * h, world.z - eye.z};
}

}  // namespace engine
