/*
 * A resource path is first resolved to a .json file, which then takes the same read and parse
 * steps as a file given directly.
 */
#include "engine/skeleton/SkeletonFile.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view resourcePath) {
  auto file = Resources::Locate(std::string(resourcePath), {".json"});
  if (file.empty()) {
    Log::Error("Skeleton file " + (AssetsRoot() / (std::string(resourcePath) + ".json")).string() + " not found");
    return nullptr;
  }
  return LoadSkeletonDataFile(file);
}

std::shared_ptr<const SkeletonData> LoadSkeletonDataFile(const std::filesystem::path& file) {
  // Both the reader and the parser put their message in error, and the null from a failed parse is
  // returned as it is.
  std::string text, error;
  if (!Resources::ReadFile(file, text, Resources::MAX_FILE_BYTES, &error)) {
    Log::Error("Skeleton file " + error);
    return nullptr;
  }
  auto data = ParseSkeletonJson(text, file.string(), error);
  if (!data) Log::Error("Skeleton file " + error);
  return data;
}

}  // namespace engine
