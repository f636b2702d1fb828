#pragma once
// Sets a canvas scaler's match between width (0) and height (1) by the
// shape of the screen: the entry of allData nearest to it (see
// KitScreenShape.h) gives the weight. Sits on the canvas's object; a canvas
// scaler is added there when it has none.
#include <vector>

#include "framework/core/KitSize.h"
#include "framework/screen/KitScreenFit.h"

namespace KIT {

class KitScaleCanvas : public KitScreenFit {
 public:
  struct Data {
    KitSize screen = KitSize::Size_2732x2048_4x3;
    float scale = 1;
  };

  std::vector<Data> allData{{KitSize::Size_1920x1080_16x9, 0}, {KitSize::Size_2732x2048_4x3, 1}};

 protected:
  void Awake() override;
  void Apply() override;
};

}  // namespace KIT
