#pragma once
// A playable sound: 16-bit mono PCM at the engine's one sample rate, with the
// time it takes to fade out when the game stops it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

constexpr int kAudioSampleRate = 44100;

struct AudioClip {
  std::string name;                // the resource path it was loaded from, e.g. "Sounds/merge"
  std::vector<std::int16_t> samples;
  float fadeOutSeconds = 0.25f;    // real seconds a stop takes to fade it to silence

  float Length() const { return static_cast<float>(samples.size()) / kAudioSampleRate; }
};

// Clips are shared between the loader's caller, the sound manager and the
// device while they play; an empty reference is "no clip".
using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
