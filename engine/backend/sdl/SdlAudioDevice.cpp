/*
 * Plays clips through SDL2_mixer, with a table that ties each voice id to its channel, its chunk
 * and the clip behind it. Play fills the table, Stop and Update empty it, and a channel named
 * there is not given out again. Open must succeed before Play yields a voice. The session at the
 * end puts such a device, or a silent one, into the sound manager for as long as it lives.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;

// Out-of-range volumes are clamped first; 0.5 becomes 64 of the mixer's 128 steps.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) Release(voice);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("SDL has no sound output: ") + SDL_GetError();
    return false;
  }
  // No allowed changes: SDL converts our 16-bit mono to the hardware format.
  if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    error_ = std::string("the mixer cannot open a sound device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kInitialChannels);
  error_.clear();
  open_ = true;
  return true;
}

AudioDevice::VoiceId SdlAudioDevice::Play(AudioClipRef clip, float volume, bool loop) {
  if (!open_ || !clip || clip->samples.empty()) return kNoVoice;
  const auto bytes = static_cast<Uint32>(clip->samples.size() * sizeof(clip->samples[0]));
  // The mixer only reads the buffer.
  auto* data = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->samples.data()));
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(data, bytes);
  if (chunk == nullptr) {
    Log::Warning("Audio: the mixer refused \"" + clip->name + "\": " + Mix_GetError());
    return kNoVoice;
  }
  // The channel is chosen before the voice enters the table, so nothing may start another sound
  // until the emplace below.
  const int channel = FreeChannel();
  // Silent until paused, so a voice started during a pause is never heard early.
  Mix_Volume(channel, paused_ ? 0 : MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == -1) {
    Log::Warning("Audio: the mixer cannot play \"" + clip->name + "\": " + Mix_GetError());
    Mix_FreeChunk(chunk);
    return kNoVoice;
  }
  // Starting a channel clears its pause, so the pause comes after the start. The real volume is
  // then set on the paused channel, and ResumeAll has only to let it run.
  if (paused_) {
    Mix_Pause(channel);
    Mix_Volume(channel, MixerVolume(volume));
  }
  voices_.emplace(nextId_, Voice{channel, chunk, std::move(clip)});
  return nextId_++;
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) Mix_Volume(it->second.channel, MixerVolume(volume));
}

void SdlAudioDevice::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Mix_HaltChannel(it->second.channel);
  Release(it->second);
  voices_.erase(it);
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

// The flag is kept even while the device is closed, and Play consults it for later voices.
void SdlAudioDevice::PauseAll() {
  paused_ = true;
  if (open_) Mix_Pause(-1);
}

void SdlAudioDevice::ResumeAll() {
  paused_ = false;
  if (open_) Mix_Resume(-1);
}

void SdlAudioDevice::Update(float) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    // The mixer counts a paused channel as playing, so a pause does not lose its voices here.
    if (Mix_Playing(it->second.channel) == 0) {
      Release(it->second);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

// A channel whose sound has ended stays taken until Update or Stop drops its voice; otherwise the
// old id would steer the new sound. With all 16 busy the count becomes 32 and channel 16, the
// first new one, is returned.
int SdlAudioDevice::FreeChannel() {
  const int count = Mix_AllocateChannels(-1);
  for (int c = 0; c < count; ++c) {
    const bool ours = std::any_of(voices_.begin(), voices_.end(), [c](const auto& v) { return v.second.channel == c; });
    if (!ours && Mix_Playing(c) == 0) return c;
  }
  Mix_AllocateChannels(count * 2);
  return count;
}

void SdlAudioDevice::Release(Voice& voice) {
  Mix_FreeChunk(voice.chunk);
  voice.chunk = nullptr;
}

std::unique_ptr<AudioDevice> OpenSdlAudioOrHeadless() {
  auto device = std::make_unique<SdlAudioDevice>();
  if (device->Open()) return device;
  Log::Warning("Audio: playing without sound, " + device->error());
  return std::make_unique<HeadlessAudioDevice>();
}

SdlAudioSession::SdlAudioSession() {
  std::unique_ptr<AudioDevice> device = OpenSdlAudioOrHeadless();
  // Asked before the move below, which empties the pointer.
  hasSound_ = dynamic_cast<SdlAudioDevice*>(device.get()) != nullptr;
  SoundManager::Instance().UseDevice(std::move(device));
}

SdlAudioSession::~SdlAudioSession() { SoundManager::Instance().UseDevice(std::make_unique<HeadlessAudioDevice>()); }

}  // namespace engine
