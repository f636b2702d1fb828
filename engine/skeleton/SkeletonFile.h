#pragma once
// Loads skeleton data from the game's authored data. A resource path such as
// "Skeletons/Fighters/Melee_00" names the file Skeletons/Fighters/Melee_00.json
// under the assets root: the MF_ASSETS_DIR environment variable when set,
// else the folder the build was configured with.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The skeleton at that resource path; null, with an error logged that names
// the file (and the place of a fault in it), when it is missing or malformed.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view resourcePath);

// The same for a file given by its path.
std::shared_ptr<const SkeletonData> LoadSkeletonDataFile(const std::filesystem::path& file);

}  // namespace engine
