#pragma once
// Scales an object by the shape of the screen: the entry of allData nearest
// to it (see KitScreenShape.h) gives the local scale; an empty allData
// gives (1, 1, 1).
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/KitSize.h"
#include "framework/screen/KitScreenFit.h"

namespace KIT {

class KitScaleObject : public KitScreenFit {
 public:
  struct Data {
    KitSize screen = KitSize::Size_2732x2048_4x3;
    engine::Vector3 scale{1, 1, 1};
  };

  // The tablet entry's z of 0 is the authored default.
  std::vector<Data> allData{{KitSize::Size_1920x1080_16x9, {1, 1, 1}}, {KitSize::Size_2732x2048_4x3, {0.9f, 0.9f, 0}}};

 protected:
  void Apply() override;
};

}  // namespace KIT
