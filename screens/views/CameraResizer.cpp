/*
 * Widens a camera's orthographic size on screens narrower than a reference shape, once, in Start.
 */
#include "screens/views/CameraResizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

// Cast before dividing: as integers, 1080 / 2400 would be 0.
float ScreenAspect() { return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()); }

}  // namespace

float CameraResizer::CalculateOptimaOrthographicSize(float minWidth, float minHeight) const {
  return std::max(minHeight, minWidth / ScreenAspect());
}

void CameraResizer::Start() {
  engine::Camera* cam = camera.get();
  if (!cam) {
    engine::Log::Warning("CameraResizer on '" + gameObject().name() + "' has no camera to fit");
    return;
  }
  const float size = orthoSize * (sizeScreen.x / sizeScreen.y) / ScreenAspect();
  // On a 1440 x 1920 screen the formula gives 6.5 * 0.5625 / 0.75 = 4.875, and the maximum keeps
  // 6.5.
  cam->SetOrthographicSize(std::max(orthoSize, size));
}
