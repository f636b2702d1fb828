#pragma once
// The game's light timeline player: a list of clips, each with its target
// and window, on a clock of its own that runs on the game's frame time.
//
// Play() starts every clip and runs the clock from 0 up to the duration;
// PlayReverse() runs it from the duration down to 0, and with fullReverse
// the clips are started to play backwards as animations of their own (from
// their end values to their start values, shaped as forwards). Each step
// executes the clips that the step meets (see ClipData::Update) and reports
// the new time through OnUpdate, unclamped; at the end the clock reads 0
// and the play stops, or with `loop` it goes round again without starting
// the clips anew: from 0 forwards, from the duration backwards. The part of
// the last step beyond the end is dropped.
//
// While its object is disabled the clock stands still; enabling it again
// goes on with the play.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/timeline/ClipData.h"

namespace KIT::Timeline {

class KitTimeline : public engine::Component {
 public:
  bool loop = false;
  bool playOnStart = false;
  bool playOnEnable = false;
  float duration = 0;
  std::vector<ClipData> clips;

  // True when a play starts, false when it stops.
  engine::Event<bool> OnPlaying;
  // The time after every step of the clock.
  engine::Event<float> OnUpdate;

  void Play();
  void PlayReverse(bool fullReverse);
  void Stop();
  // Lets every clip take its start values afresh at its next play.
  void Reset();
  void Execute(float deltaTime);
  void UpdateCurrentTime(float time);

  float CurrentTime() const { return currentTime_; }
  void SetCurrentTime(float time) { currentTime_ = time; }
  bool IsPlaying() const { return isPlaying_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }
  float Duration() const { return duration; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  float currentTime_ = 0;
  bool isPlaying_ = false;
  bool revert_ = false;  // playing backwards
};

}  // namespace KIT::Timeline
