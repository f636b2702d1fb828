#include "engine/skeleton/SkeletonFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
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
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Skeleton file " + file.string() + " cannot be read");
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  auto data = ParseSkeletonJson(text.str(), file.string(), error);
  if (!data) Log::Error("Skeleton file " + error);
  return data;
}

}  // namespace engine
