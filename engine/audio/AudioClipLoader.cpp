/*
 * Turns recipe text into a playable clip: parse, synthesise, then wrap the samples with a name and
 * fade time. LoadAudioClip reads the text from a file and MakeAudioClip is given it; both finish
 * in Make, so they report faults alike and return null on a malformed recipe.
 */
#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// `where` names the clip (and its file) in the messages.
AudioClipRef Make(std::string name, std::string_view recipeJson, const std::string& where) {
  try {
    const SoundRecipe recipe = ParseSoundRecipe(recipeJson);
    SynthesizedSound sound = Synthesize(recipe);
    if (sound.clippedSamples > 0)
      Log::Warning("Sound " + where + ": " + std::to_string(sound.clippedSamples) +
                   " samples are cut at full scale; lower the volumes of its layers");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // Moved rather than copied, as a clip holds 44100 samples for each second.
    clip->samples = std::move(sound.samples);
    clip->fadeOutSeconds = recipe.fadeOut;
    return clip;
  } catch (const SoundRecipeError& e) {
    // Catches recipe errors alone; another kind of exception passes on to the caller.
    Log::Error("Sound " + where + ": malformed recipe: " + e.what());
    return nullptr;
  }
}

}  // namespace

AudioClipRef LoadAudioClip(std::string_view path) {
  const std::string name(path);
  const std::filesystem::path file = Resources::Locate(name, {".json"});
  std::string text;
  if (file.empty() || !Resources::ReadFile(file, text)) {
    Log::Error("Sound \"" + name + "\": no recipe " + name + ".json under " + AssetsRoot().string());
    return nullptr;
  }
  return Make(name, text, "\"" + name + "\" (" + file.string() + ")");
}

AudioClipRef MakeAudioClip(std::string name, std::string_view recipeJson) {
  // Built before the call because `name` is moved away in it.
  const std::string where = "\"" + name + "\"";
  return Make(std::move(name), recipeJson, where);
}

}  // namespace engine
