#include "framework/core/KitResource.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Runtime.h"

namespace KIT {
namespace {

struct CachedAsset {
  std::type_index type;
  std::shared_ptr<const void> asset;
};

struct ResourceState {
  std::unordered_map<std::string, CachedAsset> pool;
};

ResourceState& State() { return engine::Runtime::Current().Global<ResourceState>(); }

}  // namespace

void KitResource::Unload(const std::string& path) { State().pool.erase(path); }

std::shared_ptr<const void> KitResource::Find(const std::string& path, std::type_index type) {
  auto& pool = State().pool;
  auto it = pool.find(path);
  if (it == pool.end() || it->second.type != type) return nullptr;
  return it->second.asset;
}

void KitResource::Store(const std::string& path, std::type_index type, std::shared_ptr<const void> asset) {
  State().pool.insert_or_assign(path, CachedAsset{type, std::move(asset)});
}

std::string KitResource::Missing(const char* what, const std::type_info& type, const std::string& path) {
  return std::string(what) + " Object type " + FullTypeName(type) + " at: Resources/" + path;
}

}  // namespace KIT
