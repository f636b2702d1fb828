#pragma once
// Plays animations on numbered tracks and poses a skeleton with them.
// Each frame: Update(dt) advances every track and raises the events and
// completions that the step passed over, then Apply(skeleton) poses the
// skeleton. Tracks apply in ascending order, so a higher track overrides what
// a lower one keys; values that no playing animation keys any more go back to
// the setup pose.
//
// Events and completions: the track time of an entry grows from 0; a clip
// event at time e occurs at track time e (and at e + k x duration for every
// loop k of a looping clip), a completion at the end of every loop (once at
// the end for a clip that does not loop). A step raises exactly the
// occurrences after the previous track time and up to the new one (the first
// step of an entry includes its start), in time order, an event before the
// completion at the same time; however large the step, each one is raised
// exactly once. They are raised after every track has been advanced, first
// on the entry, then on the state. A listener may set or clear animations;
// the occurrences already passed are still raised. An entry that is fading
// out raises nothing more. While Update raises them the skeleton still shows
// the pose of the last Apply, so a listener reading a bone's world position
// sees that pose.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }

  // Starts the named animation on the track from its beginning, replacing
  // what played there (faded over the new entry's MixDuration, 0 by
  // default). An unknown name or a negative track is logged and gives null;
  // the track then plays on unchanged.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  // The entry playing on the track, or null.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();

  void Update(float deltaTime);
  // Poses the skeleton (which must be made from this state's data) and
  // updates its world transforms.
  void Apply(Skeleton& skeleton);

  // Raised for the completions and events of every track, after the entry's own.
  engine::Event<TrackEntry&> Complete;
  engine::Event<TrackEntry&, const SkeletonEvent&> Event;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<const Animation*> leftBehind;  // to put back to the setup pose
  };
  struct Occurrence {
    std::shared_ptr<TrackEntry> entry;
    std::optional<SkeletonEvent> event;  // none for a completion
  };

  void Advance(const std::shared_ptr<TrackEntry>& entry, float deltaTime, std::vector<Occurrence>& out);
  void Raise(const std::vector<Occurrence>& occurrences);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
};

}  // namespace engine
