#pragma once
// Loads clips from their sound recipes. A resource path such as
// "Sounds/merge" names the recipe file Sounds/merge.json under the assets
// root (see Resources). A missing, unreadable or malformed recipe is logged
// as an error with the file and the reason (for a fault in the JSON text its
// line and column), and gives no clip: only that clip is lost. A recipe whose layers add
// up beyond full scale loads, with a warning.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioClipRef LoadAudioClip(std::string_view path);

// Synthesises a clip named `name` from the text of a recipe.
AudioClipRef MakeAudioClip(std::string name, std::string_view recipeJson);

}  // namespace engine
