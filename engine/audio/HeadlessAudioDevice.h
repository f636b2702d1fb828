#pragma once
// An audio device without any sound output. It keeps the bookkeeping a real
// device would: which clips play, at which volume, how far each has got
// (advanced by the real frame time while not paused), and ends a voice that
// does not loop when its clip has run out. Tests read it to hear the game.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
 public:
  struct Voice {
    VoiceId id = kNoVoice;
    AudioClipRef clip;
    float volume = 0;      // the volume the voice is heard at
    bool loop = false;
    double position = 0;   // seconds into the clip
  };

  bool Open() override { return true; }
  VoiceId Play(AudioClipRef clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override { return Find(voice) != nullptr; }
  void PauseAll() override { paused_ = true; }
  void ResumeAll() override { paused_ = false; }
  void Update(float realDt) override;

  bool IsPaused() const { return paused_; }
  // The voices playing now, in the order they started.
  const std::vector<Voice>& Voices() const { return voices_; }
  const Voice* Find(VoiceId voice) const;

 private:
  Voice* FindMutable(VoiceId voice);

  std::vector<Voice> voices_;
  VoiceId nextId_ = 0;
  bool paused_ = false;
};

}  // namespace engine
