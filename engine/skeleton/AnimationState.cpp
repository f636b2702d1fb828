/*
 * Runs the clock of each track, reports the events and completions it passes, and poses a skeleton
 * from the result. A replaced entry hangs on its successor as mixingFrom_, so a track has at most
 * one playing and one fading entry. Clips that stop contributing are noted in leftBehind, and the
 * next Apply undoes their values before it poses anything. Update gathers occurrences from all
 * tracks before it calls a listener, and Apply moves no clock, so it can be repeated without
 * advancing time.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

float TrackEntry::AnimationTime() const {
  const float duration = animation_->duration;
  // A looping clip of duration 2 at track time 5 shows time 1, and at exactly 4 it is back at 0.
  // The duration test keeps fmod from dividing by zero.
  if (loop_ && duration > 0) return std::fmod(trackTime_, duration);
  return std::min(trackTime_, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
  const Animation* animation = data_->FindAnimation(animationName);
  if (!animation) {
    Log::Error("Skeleton " + data_->name + ": no animation named \"" + std::string(animationName) + "\"");
    return nullptr;
  }
  if (trackIndex < 0) {
    Log::Error("Skeleton " + data_->name + ": track " + std::to_string(trackIndex) + " does not exist");
    return nullptr;
  }
  // Tracks are created on demand: index 3 on an empty state makes four, the first three without an
  // entry. The reference below is taken after the resize because growing can move the tracks.
  if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(trackIndex + 1);
  Track& track = tracks_[trackIndex];
  auto entry = std::make_shared<TrackEntry>(trackIndex, *animation, loop);
  if (auto old = std::move(track.current)) {
    // Only the entry just replaced fades out; one still fading goes at once.
    if (old->mixingFrom_) {
      // Nothing plays this clip any more, so it is recorded for Apply to put its values back. The
      // raw pointer stays valid because data_ keeps the animations alive.
      track.leftBehind.push_back(old->mixingFrom_->animation_);
      old->mixingFrom_.reset();
    }
    entry->mixingFrom_ = std::move(old);
  }
  track.current = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[trackIndex].current;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
  Track& track = tracks_[trackIndex];
  if (!track.current) return;
  // Both the fading and the playing clip may have left values on the skeleton, so both are
  // recorded. The pose itself changes at the next Apply.
  if (auto& from = track.current->mixingFrom_) {
    track.leftBehind.push_back(from->animation_);
    from.reset();
  }
  track.leftBehind.push_back(track.current->animation_);
  track.current.reset();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

void AnimationState::Update(float deltaTime) {
  std::vector<Occurrence> occurrences;
  for (auto& track : tracks_) {
    if (!track.current) continue;
    TrackEntry& entry = *track.current;
    if (auto& from = entry.mixingFrom_) {
      // The fading clip keeps moving at its own speed but bypasses Advance, which is why it raises
      // nothing. The clamp stops a negative time scale from running it backwards.
      from->trackTime_ += std::max(0.0f, deltaTime * from->timeScale_);
      // The fade counts unscaled time, so an entry's time scale does not change how long it lasts.
      entry.mixTime_ += deltaTime;
      if (entry.mixTime_ >= entry.mixDuration_) {
        track.leftBehind.push_back(from->animation_);
        from.reset();
      }
    }
    Advance(track.current, deltaTime, occurrences);
  }
  // Raising waits until the loop is done because a listener may call SetAnimation, which can
  // resize tracks_ and invalidate the references used above.
  Raise(occurrences);
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float deltaTime, std::vector<Occurrence>& out) {
  const float before = entry->trackTime_;
  const float after = before + std::max(0.0f, deltaTime * entry->timeScale_);
  // Read before updated_ is set below; it lets the first step include its own start, so an event
  // at time 0 is raised.
  const bool first = !entry->updated_;
  entry->trackTime_ = after;
  entry->updated_ = true;

  // Occurrence times are computed the same way on every step, so each one
  // falls into exactly one step's range, whatever the step sizes.
  const double t0 = before, t1 = after;
  // The range excludes its start and includes its end: with steps 0 to 0.5 and 0.5 to 1, an event
  // at 0.5 belongs to the first step.
  auto passed = [&](double t) { return t <= t1 && (t > t0 || (first && t >= t0)); };
  const Animation& animation = *entry->animation_;
  const double duration = animation.duration;

  if (entry->loop_ && duration > 0) {
    // The scan begins one loop early and passed filters out the surplus. With duration 2 and a
    // step from 2 to 5, loops 0 to 2 are visited; of their completions at 2, 4 and 6, the one at 4
    // is raised.
    const double firstLoop = std::max(0.0, std::floor(t0 / duration) - 1);
    const double lastLoop = std::floor(t1 / duration);
    for (double k = firstLoop; k <= lastLoop; ++k) {
      const double start = k * duration;
      for (const auto& e : animation.events) {
        if (passed(start + e.time)) out.push_back({entry, e});
      }
      if (passed(start + duration)) out.push_back({entry, std::nullopt});
    }
    return;
  }
  for (const auto& e : animation.events) {
    if (passed(e.time)) out.push_back({entry, e});
  }
  // Track time runs on past the end, but later steps start at or after the duration, so this
  // completion does not repeat. A looping clip of zero duration also comes here.
  if (passed(duration)) out.push_back({entry, std::nullopt});
}

void AnimationState::Raise(const std::vector<Occurrence>& occurrences) {
  for (const auto& o : occurrences) {
    // The occurrence shares ownership of the entry, so it survives a listener that clears or
    // replaces its track.
    TrackEntry& entry = *o.entry;
    if (o.event) {
      entry.Event.Invoke(entry, *o.event);
      Event.Invoke(entry, *o.event);
    } else {
      entry.Complete.Invoke(entry);
      Complete.Invoke(entry);
    }
  }
}

void AnimationState::Apply(Skeleton& skeleton) {
  // This compares identity, not content: the timelines address bones and slots by index in this
  // very data.
  if (skeleton.DataPtr() != data_) {
    Log::Error("Skeleton " + skeleton.Data().name + ": posed by the animations of " + data_->name);
    return;
  }
  // Resets for all tracks finish before any track poses; otherwise a clip dropped from a higher
  // track could wipe what a lower one had just written.
  for (auto& track : tracks_) {
    for (const Animation* a : track.leftBehind) a->ResetToSetupPose(skeleton, nullptr, 1);
    track.leftBehind.clear();
  }
  for (auto& track : tracks_) {
    if (!track.current) continue;
    const TrackEntry& entry = *track.current;
    const Animation& animation = *entry.animation_;
    if (const auto& from = entry.mixingFrom_) {
      // A fade of 0.4 that has run 0.1 gives 0.25. Without a duration the new clip counts fully,
      // which also avoids dividing by zero.
      const float alpha = entry.mixDuration_ > 0 ? std::min(1.0f, entry.mixTime_ / entry.mixDuration_) : 1.0f;
      // The old clip is laid down in full, the new one is mixed over it, and then what the old
      // clip alone keys slides towards setup. At alpha 0.25 such a value is three quarters old
      // pose and one quarter setup.
      from->animation_->Apply(skeleton, from->AnimationTime(), 1);
      animation.Apply(skeleton, entry.AnimationTime(), alpha);
      from->animation_->ResetToSetupPose(skeleton, &animation, alpha);
    } else {
      animation.Apply(skeleton, entry.AnimationTime(), 1);
    }
  }
  skeleton.UpdateWorldTransform();
}

}  // namespace engine
