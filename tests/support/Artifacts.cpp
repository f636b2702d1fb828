/*
 * Picks the artifacts folder from the environment; an empty variable counts as unset, and nothing
 * is created here.
 */
#include "Artifacts.h"

#include <cstdlib>

namespace testing_support {

std::filesystem::path ArtifactsDir() {
  const char* env = std::getenv("MF_ARTIFACTS_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "artifacts";
}

}  // namespace testing_support
