#pragma once
// Where tests leave the pictures they take for people to look at:
// $MF_ARTIFACTS_DIR, or ./artifacts under the folder the test runs in.
#include <filesystem>

namespace testing_support {

std::filesystem::path ArtifactsDir();

}  // namespace testing_support
