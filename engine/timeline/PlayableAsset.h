#pragma once
// The authored content of a clip. Each play makes a fresh behaviour from it,
// so what one play changes in its behaviour never reaches the next. Clips do
// not blend, loop, extrapolate, change speed or start part-way in.
#include <memory>

namespace engine {

class GameObject;
class PlayableBehaviour;

class PlayableAsset {
 public:
  virtual ~PlayableAsset() = default;

  // `owner` is the object of the director that plays the clip.
  virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(GameObject& owner) const = 0;
};

}  // namespace engine
