/*
 * Loads config assets one by one in a coroutine and files each under its exact C++ type for later
 * lookup. Load builds the requests, LoadRequests turns each into a finished config, and Get
 * reaches the result through Find. The cache lives in the runtime's state, so overlapping loads
 * share it.
 */
#include "framework/core/KitConfigManager.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/core/KitResource.h"

namespace KIT {
namespace {

using Cache = std::unordered_map<std::type_index, std::shared_ptr<const IConfig>>;

struct ConfigState {
  // None before the first Load.
  std::optional<Cache> cache;
};

ConfigState& State() { return engine::Runtime::Current().Global<ConfigState>(); }

}  // namespace

// The list is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once an await suspends.
engine::Task<> KitConfigManager::LoadRequests(std::vector<Request> requests) {
  State().cache.emplace();
  for (const Request& request : requests) {
    auto asset = co_await KitResource::LoadAsync<engine::TextAsset>(request.path);
    std::shared_ptr<KitBaseConfig> config = request.make();
    std::string error;
    if (!config->FromJson(asset->text, error)) {
      engine::Log::Error("Error parse to " + FullTypeName<IConfig>() + " from: " + request.path);
      engine::Log::Warning(request.path + " is no " + request.typeName + ": " + error);
      continue;
    }
    config->OnPostImported();
    config->OnMapValue();
    // A Load started meanwhile has replaced the cache; add to the current one.
    Cache& cache = State().cache.value();
    // emplace keeps the config already filed under the type, so a duplicate throws instead of
    // replacing it.
    if (!cache.emplace(request.type, std::move(config)).second) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + request.typeName);
    }
  }
  co_await engine::NextFrame();
}

std::shared_ptr<const IConfig> KitConfigManager::Find(std::type_index type, const std::string& typeName) {
  const std::optional<Cache>& cache = State().cache;
  if (cache) {
    if (auto it = cache->find(type); it != cache->end()) return it->second;
  }
  throw TypeLoadError("Unload config by type " + typeName);
}

}  // namespace KIT
