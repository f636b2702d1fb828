#pragma once
// The clip assets of the timeline tracks. A clip asset holds its behaviour as
// an authored template, and every play under the director gets a copy of it.
#include <memory>

#include "engine/timeline/PlayableAsset.h"
#include "framework/timeline/BaseBehaviour.h"

namespace KIT::Timeline {

template <class T = void>
class BaseAsset;

template <>
class BaseAsset<void> : public engine::PlayableAsset {};

template <class T>
class BaseAsset : public BaseAsset<void> {
 public:
  T behaviour;

  std::shared_ptr<engine::PlayableBehaviour> CreatePlayable(engine::GameObject& owner) const override {
    return std::make_shared<T>(behaviour);
  }
};

template <class T>
class RTAsset : public BaseAsset<T> {};

}  // namespace KIT::Timeline
