#pragma once
// Where the sound manager's audio comes out. A device plays clips on voices,
// each with its own volume and loop flag; the manager does all the mixing
// policy (channels, fades) and only tells the device the volume a voice is
// heard at. Every call is made on the main thread.
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
 public:
  using VoiceId = int;
  static constexpr VoiceId kNoVoice = -1;

  virtual ~AudioDevice() = default;

  // Prepares the output; false when there is none.
  virtual bool Open() = 0;

  // Starts the clip at the given volume (0 to 1); a voice started while the
  // device is paused starts paused. Returns kNoVoice when it cannot play.
  virtual VoiceId Play(AudioClipRef clip, float volume, bool loop) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;

  // True until the voice is stopped or, when not looping, its clip has ended.
  // A paused voice is still playing.
  virtual bool IsPlaying(VoiceId voice) const = 0;

  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;

  // Called once a frame with the real frame time.
  virtual void Update(float realDt) = 0;
};

}  // namespace engine
