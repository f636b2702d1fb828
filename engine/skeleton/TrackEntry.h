#pragma once
// One animation playing on one track of an AnimationState. The state hands
// out shared handles, so an entry kept by a caller stays readable after a
// newer animation has replaced it on its track.
#include <memory>

#include "engine/core/Event.h"
#include "engine/skeleton/Animation.h"

namespace engine {

class TrackEntry {
 public:
  TrackEntry(int trackIndex, const Animation& animation, bool loop)
      : trackIndex_(trackIndex), animation_(&animation), loop_(loop) {}

  int TrackIndex() const { return trackIndex_; }
  const Animation& GetAnimation() const { return *animation_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // Multiplies the state's update step for this entry; a negative value
  // counts as 0 (the entry stands still).
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float timeScale) { timeScale_ = timeScale; }

  // Seconds played since the entry started, growing past the clip's length
  // (loops and held last poses alike). Setting it jumps without firing the
  // events or completions in between.
  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float trackTime) { trackTime_ = trackTime; }

  // The time within the clip that is shown: the track time wrapped into the
  // clip for a loop, held at the clip's end otherwise.
  float AnimationTime() const;

  // Seconds over which this entry fades in over the one it replaced.
  float MixDuration() const { return mixDuration_; }
  void SetMixDuration(float mixDuration) { mixDuration_ = mixDuration; }

  // Raised at the end of every loop, or once at the end of a clip that does
  // not loop.
  engine::Event<TrackEntry&> Complete;
  // Raised once each time the track time passes an event's time.
  engine::Event<TrackEntry&, const SkeletonEvent&> Event;

 private:
  friend class AnimationState;
  int trackIndex_;
  const Animation* animation_;
  bool loop_;
  float timeScale_ = 1;
  float trackTime_ = 0;
  float mixDuration_ = 0;
  float mixTime_ = 0;
  bool updated_ = false;                  // has had its first update
  std::shared_ptr<TrackEntry> mixingFrom_;  // the entry being faded out
};

}  // namespace engine
