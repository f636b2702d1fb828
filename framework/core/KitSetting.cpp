/*
 * Keeps each media switch twice, as a stored preference and as a plain flag, and turns the music
 * and sound switches into channel volumes of 1 or 0. Run LoadMediaData before the first sound
 * request, because the flags begin false and effects are refused while the sound flag is. Effects
 * are gated by that flag, whereas music is passed on regardless and depends on its channel volume
 * alone.
 */
#include "framework/core/KitSetting.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Runtime.h"
#include "framework/core/KitBoolean.h"

namespace KIT {
namespace {

struct SettingState {
  KitBoolean canPlayMusic{"play_music", true};
  KitBoolean canPlaySound{"play_sound", true};
  KitBoolean canVibrate{"vibrate", true};
  bool musicMirror = false;
  bool soundMirror = false;
  bool vibrateMirror = false;
};

SettingState& State() { return engine::Runtime::Current().Global<SettingState>(); }

void ApplyMusicVolume(bool on) {
  engine::SoundManager::Instance().SetGlobalVolume(engine::AudioChannel::Music, on ? 1.0f : 0.0f);
}

// One switch drives both channels, since PlayUISfx and PlayLoopSoundSfx play on different ones but
// test the same flag.
void ApplySoundVolumes(bool on) {
  auto& sounds = engine::SoundManager::Instance();
  sounds.SetGlobalVolume(engine::AudioChannel::Sound, on ? 1.0f : 0.0f);
  sounds.SetGlobalVolume(engine::AudioChannel::UISound, on ? 1.0f : 0.0f);
}

}  // namespace

void KitSetting::LoadMediaData() {
  SettingState& state = State();
  state.musicMirror = state.canPlayMusic.Get();
  state.soundMirror = state.canPlaySound.Get();
  state.vibrateMirror = state.canVibrate.Get();
  ApplyMusicVolume(state.musicMirror);
  ApplySoundVolumes(state.soundMirror);
}

void KitSetting::SetPlayMusic(bool value) {
  SettingState& state = State();
  state.canPlayMusic.Set(value);
  state.musicMirror = value;
  ApplyMusicVolume(value);
}

void KitSetting::SetPlaySound(bool value) {
  SettingState& state = State();
  state.canPlaySound.Set(value);
  state.soundMirror = value;
  ApplySoundVolumes(value);
}

void KitSetting::SetVibrate(bool value) {
  SettingState& state = State();
  state.canVibrate.Set(value);
  state.vibrateMirror = value;
}

bool KitSetting::CanPlayMusic() { return State().musicMirror; }
bool KitSetting::CanPlaySound() { return State().soundMirror; }
bool KitSetting::CanVibrate() { return State().vibrateMirror; }
// PlayMusic does not read this flag, so changing it alone leaves music as audible or silent as it
// was.
void KitSetting::SetCanPlayMusic(bool value) { State().musicMirror = value; }
// Clearing only the flag refuses new effects while those already playing keep their volume; the
// next LoadMediaData overwrites it from the store.
void KitSetting::SetCanPlaySound(bool value) { State().soundMirror = value; }
void KitSetting::SetCanVibrate(bool value) { State().vibrateMirror = value; }

int KitSetting::PlayUISfx(const engine::AudioClipRef& clip, float volume) {
  if (!CanPlaySound()) return engine::SoundManager::kNoAudio;
  return engine::SoundManager::Instance().PlayUISound(clip, volume);
}

int KitSetting::PlayMusic(const engine::AudioClipRef& clip, float volume, bool loop) {
  // A track started while music is off runs on at channel volume 0 and is heard once
  // SetPlayMusic(true) raises it.
  return engine::SoundManager::Instance().PlayMusic(clip, volume, loop);
}

int KitSetting::PlayLoopSoundSfx(const engine::AudioClipRef& clip) {
  // A loop asked for while sound is off is never started, so switching sound on later does not
  // bring it in; the caller must ask again.
  if (!CanPlaySound()) return engine::SoundManager::kNoAudio;
  return engine::SoundManager::Instance().PlaySound(clip, true);
}

void KitSetting::StopSoundSfx(int id) {
  // Lets a caller hand back the id of a refused play without checking it first.
  if (id == engine::SoundManager::kNoAudio) return;
  engine::SoundManager::Instance().Stop(id);
}

}  // namespace KIT
