#pragma once
// Turns a checked sound recipe into 16-bit mono PCM at kAudioSampleRate.
// The same recipe always gives the same samples (noise included).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace engine {

// The clip's length in samples: the end of the longest layer (its start plus
// its notes and rests, repeated) or, if later, the end of the last release
// ringing past it; every time is rounded to the nearest sample.
std::size_t SampleCount(const SoundRecipe& recipe);

struct SynthesizedSound {
  std::vector<std::int16_t> samples;
  std::size_t clippedSamples = 0;  // where the layers added up beyond full scale
};

SynthesizedSound Synthesize(const SoundRecipe& recipe);

}  // namespace engine
