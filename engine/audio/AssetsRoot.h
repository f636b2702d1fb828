#pragma once
// Where the authored data lives: the folder named by the environment variable
// MF_ASSETS_DIR when it is set and not empty, else the one the build was
// configured with.
#include <filesystem>

namespace engine {

std::filesystem::path AssetsRoot();

}  // namespace engine
