/*
 * Registers a loader for skeleton data that keeps each loaded result by path in the current
 * runtime, so later requests share one object.
 */
#include "engine/skeleton/SkeletonDataLoader.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonFile.h"

namespace engine {
namespace {

struct LoadedSkeletons {
  std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> byPath;
};

std::shared_ptr<const SkeletonData> LoadCached(const std::string& path) {
  auto& loaded = Runtime::Current().Global<LoadedSkeletons>().byPath;
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  auto data = LoadSkeletonData(path);
  // A failed load is not stored, so the next request for that path tries again.
  if (data) loaded.emplace(path, data);
  return data;
}

}  // namespace

void RegisterSkeletonLoader() {
  // The static initializer runs once, so repeated calls do not register the loader again.
  static const bool registered = [] {
    Resources::RegisterLoader<SkeletonData>(LoadCached);
    return true;
  }();
  (void)registered;
}

}  // namespace engine
