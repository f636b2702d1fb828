/*
 * Drives a list of sequences from one clock. Init sums their durations, Play starts the clock, and
 * Update advances it through UpdateCurrentTime, which also serves the jumps to the first and last
 * frame.
 */
#include "framework/animation/KitAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace KIT::Animation {

void KitAnimation::Awake() { Init(); }

void KitAnimation::OnEnable() {
  if (!playOnEnable) return;
  Init();
  StartCoroutine(PlayNextFrame());
}

engine::Routine KitAnimation::PlayNextFrame() {
  co_await engine::NextFrame();
  Play();
}

void KitAnimation::Update() {
  if (!isPlaying_) return;
  UpdateCurrentTime(currentTime_ + engine::Time::deltaTime());
  if (currentTime_ >= duration_) {
    // Reset before Stop, so that a handler of OnPlaying reads a clock of 0; if it calls Play,
    // nothing after the event undoes that.
    currentTime_ = 0;
    Stop();
  }
}

void KitAnimation::Init() {
  if (hasInit_) return;
  hasInit_ = true;
  for (auto& sequence : sequences) {
    if (!sequence) continue;
    duration_ += sequence->Duration();
    sequence->Startup();
  }
}

void KitAnimation::Play() {
  isPlaying_ = true;
  currentTime_ = 0;
  OnPlaying.Invoke(true);
}

void KitAnimation::Stop() {
  isPlaying_ = false;
  for (auto& sequence : sequences) {
    if (sequence) sequence->Shutdown();
  }
  OnPlaying.Invoke(false);
}

void KitAnimation::FirstFrame() {
  Init();
  UpdateCurrentTime(0);
}

void KitAnimation::LastFrame() {
  Init();
  UpdateCurrentTime(duration_);
}

void KitAnimation::UpdateCurrentTime(float time) {
  // A step to 1.01 in a play of 1 second shows the state at exactly 1.
  currentTime_ = std::min(time, duration_);
  for (auto& sequence : sequences) {
    if (sequence) sequence->Update(currentTime_);
  }
  OnUpdate.Invoke(currentTime_);
}

}  // namespace KIT::Animation
