/*
 * Picks the assets folder: a non-empty MF_ASSETS_DIR environment variable wins over the built-in
 * path.
 */
#include "engine/audio/AssetsRoot.h"

#include <cstdlib>

namespace engine {

std::filesystem::path AssetsRoot() {
  if (const char* env = std::getenv("MF_ASSETS_DIR"); env != nullptr && *env != '\0') return env;
  return MF_ASSETS_DIR;
}

}  // namespace engine
