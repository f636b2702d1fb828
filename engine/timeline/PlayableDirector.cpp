/*
 * Turns a timeline into a flat list of clip behaviours and drives them from a clock that Update
 * moves on. Build makes the list, EvaluateSpan passes each clip in reach its local time, and
 * DestroyGraph ends the behaviours. Clip callbacks may call back into the director, so lists are
 * copied or moved out before they are walked, and a generation counter shows when a play has
 * changed.
 */
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/PlayableAsset.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace engine {

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
  if (asset == asset_) return;
  // Stopped before the swap, because the nodes hold raw pointers to tracks that the old asset
  // owns.
  Stop();
  asset_ = std::move(asset);
}

void PlayableDirector::SetGenericBinding(const TrackAsset& track, Object* value) {
  bindings_[&track] = Ref<Object>(value);
}

Object* PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
  auto it = bindings_.find(&track);
  return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::Play() {
  if (!asset_) {
    Log::Warning("PlayableDirector on '" + gameObject().name() + "' has no timeline to play");
    return;
  }
  // Resuming after Pause keeps the existing behaviours and waits for the next Update to evaluate
  // them.
  const bool fresh = !built_;
  if (fresh) Build();
  state_ = PlayState::Playing;
  if (fresh) EvaluateSpan(time_, time_);
}

void PlayableDirector::Pause() { state_ = PlayState::Paused; }

void PlayableDirector::Stop() {
  DestroyGraph();
  state_ = PlayState::Paused;
  time_ = 0;
}

void PlayableDirector::Evaluate() {
  if (!asset_) return;
  if (!built_) Build();
  EvaluateSpan(time_, time_);
}

void PlayableDirector::Start() {
  if (playOnStart && asset_ && !built_) Play();
}

void PlayableDirector::Update() {
  if (state_ != PlayState::Playing || !built_) return;
  const double from = time_;
  const double to = time_ + Time::deltaTime();
  const double end = duration();
  if (to < end) {
    time_ = to;
    EvaluateSpan(from, to);
    return;
  }
  switch (extrapolationMode) {
    case DirectorWrapMode::None:
      time_ = end;
      EvaluateSpan(from, end);
      Stop();
      break;
    case DirectorWrapMode::Hold:
      time_ = end;
      EvaluateSpan(from, end);
      break;
    case DirectorWrapMode::Loop:
      time_ = end;
      EvaluateSpan(from, end);
      if (!built_) break;  // a clip stopped the play
      // With a length of 2, a frame from 1.9 to 2.1 evaluates 1.9 to 2, then 0 to 0.1. A zero
      // length is caught because fmod by zero gives NaN.
      time_ = end > 0 ? std::fmod(to, end) : 0;
      EvaluateSpan(0, time_);
      break;
  }
}

void PlayableDirector::OnDestroy() { DestroyGraph(); }

void PlayableDirector::Build() {
  graph_.clear();
  for (auto& track : asset_->tracks()) {
    for (auto& clip : track->clips()) {
      auto behaviour = clip.asset->CreatePlayable(gameObject());
      if (!behaviour) continue;
      graph_.push_back(ClipNode{track.get(), clip, std::move(behaviour)});
    }
  }
  built_ = true;
  ++generation_;
  // Walks a copy, since a callback that stops the play empties graph_.
  for (auto& node : std::vector<ClipNode>(graph_)) {
    node.behaviour->OnPlayableCreate(Playable(0, node.clip.duration()));
  }
}

void PlayableDirector::DestroyGraph() {
  if (!built_) return;
  // State is cleared before the callbacks run, so a Stop from inside one returns from here at once
  // instead of destroying twice.
  built_ = false;
  ++generation_;
  auto graph = std::exchange(graph_, {});
  for (auto& node : graph) node.behaviour->OnPlayableDestroy(Playable(0, node.clip.duration()));
}

void PlayableDirector::EvaluateSpan(double from, double to) {
  const double lo = std::min(from, to), hi = std::max(from, to);
  // A clip may stop or restart the play: the evaluation ends there.
  const auto graph = graph_;
  const int generation = generation_;
  for (auto& node : graph) {
    if (generation != generation_) return;
    const TimelineClip& clip = node.clip;
    if (clip.end < lo || clip.start > hi) continue;
    // A clip from 1 to 2 met by a frame from 1.9 to 2.3 gets local time 1, its end. The inner max
    // keeps the bounds ordered, as std::clamp requires, when a clip ends before it starts.
    const double local = std::clamp(to, clip.start, std::max(clip.start, clip.end)) - clip.start;
    node.behaviour->ProcessFrame(Playable(local, clip.duration()), GetGenericBinding(*node.track));
  }
}

}  // namespace engine
