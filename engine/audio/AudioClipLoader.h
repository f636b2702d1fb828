#pragma once
// Loads clips from their sound recipes. A resource path such as
// "Sounds/merge" names the recipe file Sounds/merge.json under the assets
// root (see Resources). A missing, unreadable or malformed recipe is logged
// as an error with the reason, and gives no clip. A recipe whose layers add
// up beyond full scale loads, with a warning.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioClipRef LoadAudioClip(std::string_view path);

// Synthesises a clip named `name` from the text of a recipe.
AudioClipRef MakeAudioClip(std::string name, std::string_view recipeJson);

}  // namespace engine
