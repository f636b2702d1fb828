#pragma once
// Fits the board camera to the screen before the first frame: the camera
// keeps orthoSize on screens as wide as the reference (sizeScreen) or wider,
// so the reference height stays visible, and grows on taller screens so the
// reference width stays visible:
//   size = max(orthoSize, orthoSize x (sizeScreen.x / sizeScreen.y) / (width / height))
// With the defaults a 1080 x 1920 screen keeps 6.5 and 1080 x 2400 gets 8.125.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class CameraResizer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  float orthoSize = 6.5f;
  engine::Vector2 sizeScreen{1080, 1920};

  // max(minHeight, minWidth / (screen width / screen height)).
  float CalculateOptimaOrthographicSize(float minWidth, float minHeight) const;

 protected:
  void Start() override;
};
