/*
 * Runs one clock on frame time and hands each step to the clips as an old and a new time. Play and
 * PlayReverse set the clock and start the clips; Execute then moves it and, at an end, wraps or
 * stops.
 */
#include "framework/timeline/KitTimeline.h"

#include "engine/core/Time.h"

namespace KIT::Timeline {

void KitTimeline::Start() {
  if (playOnStart && !isPlaying_) Play();
}

void KitTimeline::OnEnable() {
  if (playOnEnable && !isPlaying_) Play();
}

void KitTimeline::Update() {
  if (isPlaying_) Execute(engine::Time::deltaTime());
}

void KitTimeline::Play() {
  currentTime_ = 0;
  for (auto& clip : clips) clip.Startup(false);
  isPlaying_ = true;
  revert_ = false;
  OnPlaying.Invoke(true);
}

void KitTimeline::PlayReverse(bool fullReverse) {
  currentTime_ = duration;
  for (auto& clip : clips) clip.Startup(fullReverse);
  isPlaying_ = true;
  revert_ = true;
  OnPlaying.Invoke(true);
}

void KitTimeline::Stop() {
  isPlaying_ = false;
  for (auto& clip : clips) clip.Shutdown();
  OnPlaying.Invoke(false);
}

void KitTimeline::Reset() {
  for (auto& clip : clips) clip.Reset();
}

void KitTimeline::Execute(float deltaTime) {
  const float t = revert_ ? currentTime_ - deltaTime : currentTime_ + deltaTime;
  UpdateCurrentTime(t);
  // With a duration of 2, a step of 0.3 from 1.9 reports 2.2 before the clock returns to 0.
  const bool ended = revert_ ? t <= 0 : t >= duration;
  if (!ended) return;
  // Round again from the end that the clock runs away from.
  currentTime_ = loop && revert_ ? duration : 0;
  if (!loop) Stop();
}

void KitTimeline::UpdateCurrentTime(float time) {
  // The clips need the old time too, so the clock moves only after this loop.
  for (auto& clip : clips) clip.Update(currentTime_, time);
  currentTime_ = time;
  OnUpdate.Invoke(time);
}

}  // namespace KIT::Timeline
