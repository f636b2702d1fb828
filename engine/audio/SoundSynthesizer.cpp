/*
 * Renders every note of a recipe into one float buffer and converts the sum to 16 bits at the end.
 * ForEachNote alone decides where notes fall; SampleCount uses it to size the buffer and
 * Synthesize to fill it, so the two agree to the sample. Changing how notes are placed in only one
 * of them would let Render write past the end.
 */
#include "engine/audio/SoundSynthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

std::int64_t ToSamples(double seconds) { return std::llround(seconds * kAudioSampleRate); }

// Where a note lands in the clip: it starts at `start`, its note-off comes
// `on` samples later and its release rings `release` samples past that.
struct PlacedNote {
  // Refers into the recipe, so a PlacedNote must not outlive it.
  const SoundNote& note;
  float gain;
  std::size_t index;  // seeds its noise
  std::int64_t start, on, release;
};

// Calls fn for every sounding note and returns where the last layer's
// timeline ends, rests included.
template <class Fn>
std::int64_t ForEachNote(const SoundRecipe& recipe, Fn&& fn) {
  std::int64_t end = 0;
  std::size_t index = 0;
  for (const SoundLayer& layer : recipe.layers) {
    // Time runs on in seconds and is rounded afresh for each note, so rounding errors do not pile
    // up over many repeats.
    double time = layer.start;
    for (int r = 0; r < layer.repeat; ++r) {
      for (const SoundNote& note : layer.notes) {
        if (!note.rest) {
          const std::int64_t start = ToSamples(time);
          // `on` is the difference of two rounded times, so the note-off lands exactly on the
          // sample where the next note starts. The index goes on counting through repeats, which
          // gives each repeat of a noise note its own seed.
          fn(PlacedNote{note, layer.volume * note.volume, index++, start,
                        ToSamples(time + note.duration) - start, ToSamples(note.envelope.release)});
        }
        time += note.duration;
      }
    }
    end = std::max(end, ToSamples(time));
  }
  return end;
}

// The envelope's level `t` seconds after the note began, before its note-off.
float Sustained(const Envelope& e, double t) {
  if (t < e.attack) return static_cast<float>(t / e.attack);
  t -= e.attack;
  if (t < e.decay) return static_cast<float>(1.0 - (1.0 - e.sustain) * t / e.decay);
  return e.sustain;
}

// A small fixed-seed generator, so that noise sounds the same at every load.
struct Noise {
  std::uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

void Render(const PlacedNote& p, std::vector<float>& mix) {
  const SoundNote& n = p.note;
  const Envelope& e = n.envelope;
  const double rate = kAudioSampleRate;
  // The release falls from the level actually reached: a 0.05 s note with a 0.1 s attack is let go
  // at 0.5, without a jump.
  const float offLevel = Sustained(e, p.on / rate);
  Noise noise{0x9E3779B9u ^ static_cast<std::uint32_t>(p.index * 2654435761u)};
  float held = noise.Next();
  double phase = 0;
  for (std::int64_t i = 0; i < p.on + p.release; ++i) {
    const double t = i / rate;
    // The division is only reached with i at or past p.on, which the loop bound allows only when
    // release is above 0.
    const float level = i < p.on ? Sustained(e, t)
                                 : offLevel * (1.0f - static_cast<float>(i - p.on) / static_cast<float>(p.release));
    double frequency = n.frequency;
    // Bends by equal ratios in equal times: from 880 to 440 Hz the midpoint is about 622 Hz. The
    // cap at 1 holds the target pitch through the release.
    if (n.slideTo > 0) frequency *= std::pow(n.slideTo / n.frequency, std::min(t / n.duration, 1.0));
    float wave = 0;
    switch (n.wave) {
      case Waveform::Sine: wave = static_cast<float>(std::sin(2 * std::numbers::pi * phase)); break;
      case Waveform::Square: wave = phase < 0.5 ? 1.0f : -1.0f; break;
      case Waveform::Triangle: wave = static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5)); break;
      case Waveform::Saw: wave = static_cast<float>(2.0 * phase - 1.0); break;
      case Waveform::Noise: wave = frequency > 0 ? held : noise.Next(); break;
    }
    mix[static_cast<std::size_t>(p.start + i)] += wave * level * p.gain;
    // Adding up the phase step by step keeps the wave continuous while the frequency slides.
    phase += frequency / rate;
    // A new period begins, which is also when pitched noise draws its next value. Without a pitch
    // the phase stays at 0 and this is not reached.
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      held = noise.Next();
    }
  }
}

}  // namespace

std::size_t SampleCount(const SoundRecipe& recipe) {
  std::int64_t end = 0;
  const std::int64_t timeline = ForEachNote(recipe, [&](const PlacedNote& p) { end = std::max(end, p.start + p.on + p.release); });
  // A trailing rest can outlast the last release, and a long release can outlast the timeline.
  return static_cast<std::size_t>(std::max(end, timeline));
}

SynthesizedSound Synthesize(const SoundRecipe& recipe) {
  std::vector<float> mix(SampleCount(recipe), 0.0f);
  ForEachNote(recipe, [&](const PlacedNote& p) { Render(p, mix); });
  SynthesizedSound sound;
  sound.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float v = mix[i] * recipe.volume;
    // Counted before the clamp, which would hide the overshoot.
    if (std::abs(v) > 1.0f) ++sound.clippedSamples;
    sound.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  return sound;
}

}  // namespace engine
