#pragma once
// Plays a timeline on the scene: each track is bound to an object, and every
// frame the director moves its clock on by the game's frame time (scaled,
// so it stands still at time scale 0) and hands each clip it reaches the
// time inside the clip.
//
// A play begins with Play(): one behaviour is made for every clip (see
// PlayableBehaviour.h) and the clips are evaluated at once at the current
// time. An evaluation from time a to time b processes every clip whose window
// [start, end] meets [a, b], at b held inside the window, so a clip that a
// frame steps over still gets its end. Pause() holds the clock and Play()
// goes on from there; Stop() ends the play (the behaviours are destroyed)
// and sets the clock back to 0; the values written stay as they are.
//
// At the end of the timeline the wrap mode decides: None evaluates the end
// and stops, Hold stays on the end and keeps playing, Loop carries on from
// the start (the clips are not made again).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/timeline/TimelineAsset.h"

namespace engine {

class PlayableBehaviour;

enum class PlayState { Paused, Playing };
enum class DirectorWrapMode { Hold, Loop, None };

class PlayableDirector : public Component {
 public:
  // Play when the object's first frame comes, if there is a timeline.
  bool playOnStart = true;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::None;

  const std::shared_ptr<const TimelineAsset>& playableAsset() const { return asset_; }
  // A new timeline stops the current play.
  void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);

  // What the track's clips act on: a component or a game object.
  void SetGenericBinding(const TrackAsset& track, Object* value);
  Object* GetGenericBinding(const TrackAsset& track) const;

  void Play();
  void Pause();
  void Stop();
  // Evaluates the clips at the current time, making the play's behaviours
  // first when there are none; the clock does not move.
  void Evaluate();

  PlayState state() const { return state_; }
  double time() const { return time_; }
  // Moves the clock; the clips follow at the next evaluation.
  void SetTime(double time) { time_ = time; }
  double duration() const { return asset_ ? asset_->duration() : 0; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct ClipNode {
    const TrackAsset* track;
    TimelineClip clip;
    std::shared_ptr<PlayableBehaviour> behaviour;
  };

  void Build();
  void DestroyGraph();
  void EvaluateSpan(double from, double to);

  std::shared_ptr<const TimelineAsset> asset_;
  std::unordered_map<const TrackAsset*, Ref<Object>> bindings_;
  std::vector<ClipNode> graph_;
  bool built_ = false;
  int generation_ = 0;  // counts the plays made and ended
  PlayState state_ = PlayState::Paused;
  double time_ = 0;
};

}  // namespace engine
