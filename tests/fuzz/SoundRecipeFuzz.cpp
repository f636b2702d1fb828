// Sound recipes: any text is refused with a message or gives a clip; short
// clips are synthesised too (a long one takes the same steps, only longer).
#include <string>

#include "FuzzTarget.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynthesizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::SoundRecipe recipe;
  try {
    recipe = engine::ParseSoundRecipe(fuzz::Text(data, size));
  } catch (const engine::SoundRecipeError& e) {
    FUZZ_EXPECT(*e.what() != '\0');
    return 0;
  }
  const std::size_t samples = engine::SampleCount(recipe);
  FUZZ_EXPECT(samples <= static_cast<std::size_t>(60 * engine::kAudioSampleRate) + 1);
  if (samples <= static_cast<std::size_t>(engine::kAudioSampleRate)) {
    const engine::SynthesizedSound sound = engine::Synthesize(recipe);
    FUZZ_EXPECT(sound.samples.size() == samples);
  }
  return 0;
}
