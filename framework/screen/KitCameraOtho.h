#pragma once
// Sets an orthographic camera's size by the shape of the screen: the entry
// of allData nearest to it (see KitScreenShape.h) gives othoSize. Sits on
// the camera's object; a camera is added there when it has none. With no
// entry, no camera, or a camera that is not orthographic, nothing changes.
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/KitSize.h"
#include "framework/screen/KitScreenFit.h"

namespace engine {
class Camera;
}

namespace KIT {

class KitCameraOtho : public KitScreenFit {
 public:
  struct Data {
    KitSize screen = KitSize::Size_2732x2048_4x3;
    float othoSize = 0;
  };

  std::vector<Data> allData;
  // The camera to set; when empty, the one on this object (kept from then on).
  engine::Ref<engine::Camera> othoCamera;

 protected:
  void Awake() override;
  void Apply() override;
};

}  // namespace KIT
