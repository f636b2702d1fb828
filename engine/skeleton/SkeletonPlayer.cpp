/*
 * Keeps a skeleton and an animation state built from the same data, and rebuilds both when the
 * data changes. Advance moves the state's time on and Pose applies the state to the skeleton, so a
 * presenter calls them in that order within a frame.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonDataLoader.h"

namespace engine {
namespace {

const std::shared_ptr<const SkeletonData>& EmptyData() {
  static const std::shared_ptr<const SkeletonData> empty = [] {
    auto data = std::make_shared<SkeletonData>();
    data->name = "(none)";
    return std::shared_ptr<const SkeletonData>(std::move(data));
  }();
  return empty;
}

}  // namespace

SkeletonPlayer::SkeletonPlayer() : data_(EmptyData()), skeleton_(data_), state_(data_) { RegisterSkeletonLoader(); }

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // Null becomes the one shared empty data, so giving null twice compares equal and does not
  // restart.
  if (!data) data = EmptyData();
  if (data == data_) return;
  data_ = std::move(data);
  Initialize();
}

bool SkeletonPlayer::SetSkeletonDataPath(const std::string& resourcePath) {
  auto data = Resources::Load<SkeletonData>(resourcePath);
  if (!data) {
    Log::Error("No skeleton data at '" + resourcePath + "'; the skeleton keeps '" + data_->name + "'");
    return false;
  }
  SetSkeletonData(std::move(data));
  return true;
}

void SkeletonPlayer::Initialize() {
  // Assigning a new state replaces its listeners as well, so they are moved out first and put back
  // after.
  auto complete = std::move(state_.Complete);
  auto event = std::move(state_.Event);
  state_ = engine::AnimationState(data_);
  state_.Complete = std::move(complete);
  state_.Event = std::move(event);
  skeleton_ = engine::Skeleton(data_);
}

void SkeletonPlayer::Advance(float deltaTime) {
  const float step = deltaTime * timeScale_;
  // A negative or NaN step becomes 0.
  state_.Update(step > 0 ? step : 0);
}

void SkeletonPlayer::Pose() { state_.Apply(skeleton_); }

}  // namespace engine
