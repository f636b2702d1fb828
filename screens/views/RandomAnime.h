#pragma once
// Gives an interface skeleton one of a list of skeletons, drawn at random
// when it is created, and loops its run animation on it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonData.h"
#include "screens/views/SkeletonUIBase.h"

class RandomAnime : public engine::Component {
 public:
  engine::Ref<SkeletonUIBase> skeletonUI;
  std::vector<std::shared_ptr<const engine::SkeletonData>> lstSkeletonData;
  std::string animRun;

 protected:
  void Awake() override;
};
