/*
 * Simulates playback without sound: voices sit in a list and their positions move with the frame
 * time. Play appends a voice, Update advances them all and drops the finished ones, and every
 * lookup goes by id, so an ended voice is simply no longer found.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioDevice::VoiceId HeadlessAudioDevice::Play(AudioClipRef clip, float volume, bool loop) {
  if (!clip || clip->samples.empty()) return kNoVoice;
  voices_.push_back(Voice{nextId_, std::move(clip), volume, loop, 0.0});
  return nextId_++;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = FindMutable(voice)) v->volume = volume;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void HeadlessAudioDevice::Update(float realDt) {
  if (paused_ || realDt <= 0) return;
  for (Voice& v : voices_) {
    const double length = v.clip->Length();
    v.position += realDt;
    // Wraps rather than resets: a 2 s loop at 1.9 s, given 0.3 s, continues at 0.2 s, even if one
    // frame spans several loops.
    if (v.loop) v.position = std::fmod(v.position, length);
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= v.clip->Length(); });
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::FindMutable(VoiceId voice) {
  return const_cast<Voice*>(static_cast<const HeadlessAudioDevice*>(this)->Find(voice));
}

}  // namespace engine
