#pragma once
// Places an object by the shape of the screen: the entry of allData nearest
// to it (see KitScreenShape.h) gives the anchored position (with z) of the
// object's interface rectangle, or the local position of an object without
// one.
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KitSize.h"
#include "framework/screen/KitScreenFit.h"

namespace KIT {

class KitPositionObject : public KitScreenFit {
 public:
  struct Data {
    KitSize screen = KitSize::Size_2732x2048_4x3;
    engine::Vector3 position;
  };

  std::vector<Data> allData{{KitSize::Size_1920x1080_16x9, {0, 0, 0}}, {KitSize::Size_2732x2048_4x3, {0, 0, 0}}};

 protected:
  void Apply() override;
};

}  // namespace KIT
