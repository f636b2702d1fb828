#pragma once
// The audio device of the SDL backend, on SDL2_mixer: one mixer channel per
// voice, opened for 16-bit mono at the engine's sample rate (SDL converts to
// whatever the hardware wants). Grows its channel count when all are busy.
// SDL picks its sound driver as usual; SDL_AUDIODRIVER chooses one (its
// "dummy" driver plays into nothing, on any machine).
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice() = default;
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // False when SDL has no sound output here; error() then says why.
  bool Open() override;
  const std::string& error() const { return error_; }
  VoiceId Play(AudioClipRef clip, float volume, bool loop) override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void PauseAll() override;
  void ResumeAll() override;
  void Update(float realDt) override;

 private:
  struct Voice {
    int channel;
    Mix_Chunk* chunk;   // reads the clip's samples in place
    AudioClipRef clip;  // keeps them alive while the mixer reads them
  };

  int FreeChannel();
  void Release(Voice& voice);

  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextId_ = 0;
  bool open_ = false;
  bool paused_ = false;
  std::string error_;
};

// The SDL device when the machine has sound output, else the headless one,
// with one log line that says why, so the game runs the same either way.
std::unique_ptr<AudioDevice> OpenSdlAudioOrHeadless();

// The window's sound: while it lives, the run's sound manager plays through
// OpenSdlAudioOrHeadless(); when it ends, before SDL shuts down, the manager
// goes back to a headless device.
class SdlAudioSession {
 public:
  SdlAudioSession();
  ~SdlAudioSession();
  SdlAudioSession(const SdlAudioSession&) = delete;
  SdlAudioSession& operator=(const SdlAudioSession&) = delete;

  // Whether a sound output opened.
  bool hasSound() const { return hasSound_; }

 private:
  bool hasSound_ = false;
};

}  // namespace engine
