#pragma once
// Plays an authored list of sequences (waits and property moves) on its own
// clock, once, on the game's frame time. Its duration is the sum of the
// sequences' lengths; their windows are authored on their own and are not
// derived from the lengths, so a window that ends after the duration never
// reaches its end.
//
// With playOnEnable, each enabling starts a play from 0 one frame later; the
// first values are written at the step after that. Every step updates every
// sequence in list order (a later sequence moving the same property wins),
// with the clock held at the duration; when it gets there the clock goes
// back to 0, the play stops and the targets keep their last values. There is
// no loop. While the object is disabled nothing steps.
//
// The player is made ready when it is created (its object's first activation),
// so its sequences are set before the object joins the scene, as a template
// builder does.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "framework/animation/Sequences.h"

namespace KIT::Animation {

class KitAnimation : public engine::Component {
 public:
  bool playOnEnable = false;
  std::vector<std::shared_ptr<BaseSequence>> sequences;

  // True when a play starts, false when it stops.
  engine::Event<bool> OnPlaying;
  // The clock after every step, never beyond the duration.
  engine::Event<float> OnUpdate;

  // Sums the duration and readies every sequence; only the first call counts.
  void Init();
  void Play();
  void Stop();
  // Shows the state at time 0, or at the duration, at once.
  void FirstFrame();
  void LastFrame();
  void UpdateCurrentTime(float time);

  bool PlayOnEnable() const { return playOnEnable; }
  void SetPlayOnEnable(bool play) { playOnEnable = play; }
  float CurrentTime() const { return currentTime_; }
  void SetCurrentTime(float time) { currentTime_ = time; }
  float Duration() const { return duration_; }
  bool IsPlaying() const { return isPlaying_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine PlayNextFrame();

  float duration_ = 0;
  bool hasInit_ = false;
  float currentTime_ = 0;
  bool isPlaying_ = false;
};

}  // namespace KIT::Animation
