#pragma once
// What both skeleton presenters hold: the skeleton data shown, a skeleton
// posed from it, the animation state that poses it, and a time scale of its
// own. The presenter advances the state in its frame update (by the game's
// scaled frame time times timeScale(), so the events and completions of the
// frame are raised there) and poses the skeleton in its late update, so an
// animation set during the frame updates shows in that frame's picture.
//
// Skeleton() and AnimationState() always answer: before any data is given
// they belong to an empty skeleton that has no bones, slots or animations.
#include <memory>
#include <string>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonPlayer {
 public:
  SkeletonPlayer();

  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  // Shows `data` from now on (null: the empty skeleton), as Initialize()
  // does. Giving the data already shown changes nothing.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // The data at a resource path (see SkeletonDataLoader.h); when it does not
  // load, false with an error logged, and the current data stays.
  bool SetSkeletonDataPath(const std::string& resourcePath);
  // Starts over from the current data, overwriting the old state: the
  // skeleton in its setup pose with the default skin and colour, no track
  // playing. Listeners added to the animation state's own Complete and Event
  // stay; entries, bones and slots taken before belong to the old state.
  void Initialize();

  engine::Skeleton& Skeleton() { return skeleton_; }
  const engine::Skeleton& Skeleton() const { return skeleton_; }
  engine::AnimationState& AnimationState() { return state_; }
  const engine::AnimationState& AnimationState() const { return state_; }

  // Multiplies the frame time of this skeleton alone; 0 freezes it, a
  // negative value counts as 0.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

 protected:
  // Advances the animation state by deltaTime x timeScale().
  void Advance(float deltaTime);
  // Poses the skeleton from the animation state.
  void Pose();

 private:
  std::shared_ptr<const SkeletonData> data_;
  engine::Skeleton skeleton_;
  engine::AnimationState state_;
  float timeScale_ = 1;
};

}  // namespace engine
