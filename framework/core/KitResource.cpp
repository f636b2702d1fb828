/*
 * Keeps the untyped half of the resource cache: one map from path to asset in the runtime's
 * globals, which the header's templates consult through Find before loading and fill through Store
 * after a successful load.
 */
#include "framework/core/KitResource.h"

#include <unordered_map>
#include <utility>

#include "engine/core/Runtime.h"

namespace KIT {
namespace {

struct ResourceState {
  std::unordered_map<std::string, resource_detail::Entry> pool;
};

ResourceState& State() { return engine::Runtime::Current().Global<ResourceState>(); }

}  // namespace

void KitResource::Unload(const std::string& path) { State().pool.erase(path); }

// The pointer leads into the map and dies when the path is unloaded, so read it at once and do not
// keep it.
const KitResource::Entry* KitResource::Find(const std::string& path) {
  auto& pool = State().pool;
  auto it = pool.find(path);
  return it == pool.end() ? nullptr : &it->second;
}

void KitResource::Store(const std::string& path, const std::type_info& type, std::shared_ptr<const void> asset) {
  // Replaces an entry of another type; a plain insert would keep the old one, and the new type
  // would load again on each request.
  State().pool.insert_or_assign(path, Entry{type, FullTypeName(type), std::move(asset)});
}

std::string KitResource::Message(const char* what, const std::type_info& type, const std::string& path) {
  std::string message = what;
  message += ' ';
  message += FullTypeName(type);
  message += " at: Resources/";
  message += path;
  return message;
}

}  // namespace KIT
