#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioClipRef LoadAudioClip(std::string_view path) {
  const std::string name(path);
  const std::filesystem::path file = Resources::Locate(name, {".json"});
  std::string text;
  if (file.empty() || !Resources::ReadFile(file, text)) {
    Log::Error("Sound \"" + name + "\": no recipe " + name + ".json under " + AssetsRoot().string());
    return nullptr;
  }
  return MakeAudioClip(name, text);
}

AudioClipRef MakeAudioClip(std::string name, std::string_view recipeJson) {
  try {
    const SoundRecipe recipe = ParseSoundRecipe(recipeJson);
    SynthesizedSound sound = Synthesize(recipe);
    if (sound.clippedSamples > 0)
      Log::Warning("Sound \"" + name + "\": " + std::to_string(sound.clippedSamples) +
                   " samples are cut at full scale; lower the volumes of its layers");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(sound.samples);
    clip->fadeOutSeconds = recipe.fadeOut;
    return clip;
  } catch (const SoundRecipeError& e) {
    Log::Error("Sound \"" + name + "\": malformed recipe: " + e.what());
    return nullptr;
  }
}

}  // namespace engine
