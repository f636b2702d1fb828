#pragma once
// The game's sound manager. Audio plays on one of three channels: music,
// sound and interface sound. Each channel has a global volume from 0 to 1
// that scales every audio of that channel, including the ones already
// playing, so a voice is heard at
//     global volume of its channel x its own volume x its fade.
//
// Every play returns an id that is never handed out again in this run, or
// kNoAudio (-1) when nothing plays (no clip, or a device that cannot play),
// which is logged. An audio stays known to the manager, and IsPlaying, from
// its play until it ends: a clip that does not loop has run out, a stop's
// fade-out has finished, or, for music, the scene it played in was unloaded.
//
// Stop fades an audio out over its clip's fade-out time (real seconds),
// advanced by Update with the real frame time. PauseAll and ResumeAll set and
// clear one flag (two pauses are undone by one resume). While paused nothing
// advances: positions and fades stand still, a new audio starts paused and is
// heard from the resume, and a stop ends its audio at once, since no one
// would hear its fade.
//
// Music plays one at a time: new music fades out the music already playing.
// Music is not kept across scene loads; the scene manager calls
// OnSceneUnloaded, which ends it at once. Sounds and interface sounds go on.
//
// The game's one manager is Instance(): per run, made on first use with the
// headless device, and updated in the Update phase of every frame with the
// real frame time (Time::unscaledDeltaTime). The SDL backend hands it its
// device with UseDevice at start-up.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class SoundManager {
 public:
  static constexpr int kNoAudio = -1;

  explicit SoundManager(std::unique_ptr<AudioDevice> device);
  SoundManager();  // with a headless device
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

  static SoundManager& Instance();

  // Plays from now on through `device`; the audio playing on the old device
  // ends. A pause carries over.
  void UseDevice(std::unique_ptr<AudioDevice> device);

  // Clamped to 0..1; applies at once to the audio of that channel.
  void SetGlobalVolume(AudioChannel channel, float volume);
  float GlobalVolume(AudioChannel channel) const;

  int PlayUISound(AudioClipRef clip, float volume);
  int PlaySound(AudioClipRef clip, bool loop);
  int PlayMusic(AudioClipRef clip, float volume, bool loop);

  // Starts the fade-out of any audio with this id; false when the manager no
  // longer knows the id. An audio already fading keeps its fade.
  bool Stop(int id);
  bool IsPlaying(int id) const;

  void PauseAll();
  void ResumeAll();
  bool IsPaused() const { return paused_; }

  void OnSceneUnloaded();

  // Once a frame, with the real (unscaled) frame time.
  void Update(float realDt);

 private:
  struct Audio {
    int id;
    AudioChannel channel;
    AudioClipRef clip;
    float volume;
    AudioDevice::VoiceId voice;
    bool fading = false;
    float fadeLeft = 0;  // real seconds until the fade-out ends
  };

  int Start(AudioChannel channel, AudioClipRef clip, float volume, bool loop, const char* what);
  float Heard(const Audio& audio) const;
  void BeginFade(Audio& audio);
  void End(int id);
  Audio* Find(int id);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Audio> audios_;
  std::array<float, 3> globalVolume_{1, 1, 1};
  int nextId_ = 0;
  bool paused_ = false;
};

}  // namespace engine
