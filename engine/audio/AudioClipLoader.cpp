#include "engine/audio/AudioClipLoader.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AssetsRoot.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Log.h"

namespace engine {

AudioClipRef LoadAudioClip(std::string_view path) {
  const std::filesystem::path file = AssetsRoot() / (std::string(path) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Sound \"" + std::string(path) + "\": no recipe at " + file.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return MakeAudioClip(std::string(path), text.str());
}

AudioClipRef MakeAudioClip(std::string name, std::string_view recipeJson) {
  try {
    const SoundRecipe recipe = ParseSoundRecipe(recipeJson);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = Synthesize(recipe);
    clip->fadeOutSeconds = recipe.fadeOut;
    return clip;
  } catch (const SoundRecipeError& e) {
    Log::Error("Sound \"" + name + "\": malformed recipe: " + e.what());
    return nullptr;
  }
}

}  // namespace engine
