/*
 * Tracks each started audio next to the device voice that plays it, and turns channel volume, own
 * volume and fade into the one volume the device is told. The play calls all go through Start, and
 * Heard is the single place where the three factors meet. Stop only begins a fade, which Update
 * then carries on frame by frame until the voice is stopped and the entry erased. Entries whose
 * voice ended by itself are dropped in Update too, so the device decides when a clip has run out.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// NaN is caught first because std::clamp would let it through, and it would then spoil every
// product in Heard.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

std::size_t Index(AudioChannel channel) { return static_cast<std::size_t>(channel); }

// The run's manager, stepped by a frame hook for as long as the run lasts.
struct RunSoundManager {
  SoundManager manager;
  ListenerToken hook;
  RunSoundManager()
      : hook(Runtime::Current().AddFrameHook(FramePhase::Update,
                                             [this] { manager.Update(Time::unscaledDeltaTime()); })) {
    // Music belongs to its scene.
    SceneManager::sceneUnloaded().Add([this](const std::string&) { manager.OnSceneUnloaded(); });
  }
  // The hook's lambda holds this object's address, so it must be gone before the manager is
  // destroyed.
  ~RunSoundManager() { Runtime::Current().RemoveFrameHook(hook); }
};

}  // namespace

SoundManager& SoundManager::Instance() { return Runtime::Current().Global<RunSoundManager>().manager; }

SoundManager::SoundManager(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

SoundManager::SoundManager() : SoundManager(std::make_unique<HeadlessAudioDevice>()) {}

SoundManager::~SoundManager() {
  for (const Audio& a : audios_) device_->Stop(a.voice);
}

void SoundManager::UseDevice(std::unique_ptr<AudioDevice> device) {
  // Voice ids mean something only to the device that gave them, so they are stopped and forgotten
  // before the device is replaced.
  for (const Audio& a : audios_) device_->Stop(a.voice);
  audios_.clear();
  device_ = std::move(device);
  if (paused_) device_->PauseAll();
}

void SoundManager::SetGlobalVolume(AudioChannel channel, float volume) {
  globalVolume_[Index(channel)] = Clamp01(volume);
  // Goes through Heard, so an audio in the middle of its fade keeps its fade factor under the new
  // channel volume.
  for (const Audio& a : audios_) {
    if (a.channel == channel) device_->SetVolume(a.voice, Heard(a));
  }
}

float SoundManager::GlobalVolume(AudioChannel channel) const { return globalVolume_[Index(channel)]; }

int SoundManager::PlayUISound(AudioClipRef clip, float volume) {
  return Start(AudioChannel::UISound, std::move(clip), volume, false, "interface sound");
}

int SoundManager::PlaySound(AudioClipRef clip, bool loop) {
  return Start(AudioChannel::Sound, std::move(clip), 1.0f, loop, "sound");
}

// Without a clip the current music is left alone and Start logs the warning. Otherwise the old
// music fades out while the new one already plays, so the two overlap for the length of the fade.
int SoundManager::PlayMusic(AudioClipRef clip, float volume, bool loop) {
  if (clip) {
    // The ids are gathered first because Stop may erase from audios_, which would invalidate this
    // loop's iterators.
    std::vector<int> playing;
    for (const Audio& a : audios_) {
      if (a.channel == AudioChannel::Music) playing.push_back(a.id);
    }
    for (int id : playing) Stop(id);
  }
  return Start(AudioChannel::Music, std::move(clip), volume, loop, "music");
}

int SoundManager::Start(AudioChannel channel, AudioClipRef clip, float volume, bool loop,
                        const char* what) {
  if (!clip) {
    Log::Warning(std::string("SoundManager: no clip given to play as ") + what + "; nothing plays");
    return kNoAudio;
  }
  Audio audio{nextId_, channel, clip, Clamp01(volume), AudioDevice::kNoVoice};
  audio.voice = device_->Play(clip, Heard(audio), loop);
  if (audio.voice == AudioDevice::kNoVoice) {
    Log::Warning("SoundManager: the audio device could not play \"" + clip->name + "\"");
    return kNoAudio;
  }
  audios_.push_back(std::move(audio));
  // The id moves on only after a successful play, so a failed one uses up no number.
  return nextId_++;
}

float SoundManager::Heard(const Audio& a) const {
  float fade = 1.0f;
  if (a.fading) {
    const float total = a.clip->fadeOutSeconds;
    fade = total > 0 ? std::clamp(a.fadeLeft / total, 0.0f, 1.0f) : 0.0f;
  }
  return GlobalVolume(a.channel) * a.volume * fade;
}

void SoundManager::BeginFade(Audio& a) {
  if (a.fading) return;
  a.fading = true;
  a.fadeLeft = paused_ ? 0.0f : std::max(0.0f, a.clip->fadeOutSeconds);
}

bool SoundManager::Stop(int id) {
  Audio* a = Find(id);
  if (a == nullptr) return false;
  BeginFade(*a);
  // Covers a pause or a clip with no fade-out time. End erases the entry, so `a` must not be used
  // after this.
  if (a->fadeLeft <= 0) End(id);
  return true;
}

bool SoundManager::IsPlaying(int id) const {
  return std::any_of(audios_.begin(), audios_.end(), [id](const Audio& a) { return a.id == id; });
}

void SoundManager::PauseAll() {
  paused_ = true;
  device_->PauseAll();
}

void SoundManager::ResumeAll() {
  paused_ = false;
  device_->ResumeAll();
}

void SoundManager::OnSceneUnloaded() {
  // The predicate also stops the voice, so device and list lose the music together, with no fade.
  std::erase_if(audios_, [this](const Audio& a) {
    if (a.channel != AudioChannel::Music) return false;
    device_->Stop(a.voice);
    return true;
  });
}

void SoundManager::Update(float realDt) {
  // The device goes first, so that voices which ran out in this frame are dropped before the fades
  // below are applied to the rest.
  device_->Update(realDt);
  std::erase_if(audios_, [this](const Audio& a) { return !device_->IsPlaying(a.voice); });
  if (paused_ || realDt <= 0) return;
  std::erase_if(audios_, [this, realDt](Audio& a) {
    if (!a.fading) return false;
    a.fadeLeft -= realDt;
    if (a.fadeLeft <= 0) {
      device_->Stop(a.voice);
      return true;
    }
    // After a 0.1 s frame a 0.25 s fade has 0.15 s left, and the voice is set to 0.6 of its
    // volume.
    device_->SetVolume(a.voice, Heard(a));
    return false;
  });
}

void SoundManager::End(int id) {
  std::erase_if(audios_, [this, id](const Audio& a) {
    if (a.id != id) return false;
    device_->Stop(a.voice);
    return true;
  });
}

SoundManager::Audio* SoundManager::Find(int id) {
  auto it = std::find_if(audios_.begin(), audios_.end(), [id](const Audio& a) { return a.id == id; });
  return it == audios_.end() ? nullptr : &*it;
}

}  // namespace engine
