#pragma once
// Loads authored data by path through one path-keyed cache: the engine's
// resources (text and config files, registered templates, sprites, skeletons,
// sound clips...) by path and type.
//
// The cache keeps, per path, the one asset last stored for it with its type.
// It serves a path only for that exact type; a request of another type loads
// again and replaces the entry. Entries live for the whole run unless
// Unload removes them.
//
// A missing asset raises NullReferenceError:
//   LoadInstance: "Error load instance Object type {type} at: Resources/{path}"
//   LoadAsync:    "Error load async Object type {type} at: Resources/{path}"
// where {type} is the full C++ name of T (e.g. "engine::TextAsset").
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Coroutine.h"
#include "engine/resources/Resources.h"
#include "framework/core/KitErrors.h"
#include "framework/core/TypeName.h"

namespace KIT {

class KitResource {
 public:
  template <class T>
  static std::shared_ptr<const T> LoadInstance(const std::string& path) {
    if (auto cached = Cached<T>(path)) return cached;
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) throw NullReferenceError(Missing("Error load instance", typeid(T), path));
    Store(path, typeid(T), asset);
    return asset;
  }

  // Completes at once from the cache; otherwise on a later frame, after the
  // engine's asynchronous load. Its error fails the task.
  template <class T>
  static engine::Task<std::shared_ptr<const T>> LoadAsync(std::string path) {
    if (auto cached = Cached<T>(path)) co_return cached;
    auto asset = co_await engine::Resources::LoadAsync<T>(path);
    if (!asset) throw NullReferenceError(Missing("Error load async", typeid(T), path));
    Store(path, typeid(T), asset);
    co_return asset;
  }

  // Forgets the cached asset of the path.
  static void Unload(const std::string& path);

 private:
  template <class T>
  static std::shared_ptr<const T> Cached(const std::string& path) {
    return std::static_pointer_cast<const T>(Find(path, typeid(T)));
  }
  static std::shared_ptr<const void> Find(const std::string& path, std::type_index type);
  static void Store(const std::string& path, std::type_index type, std::shared_ptr<const void> asset);
  static std::string Missing(const char* what, const std::type_info& type, const std::string& path);
};

}  // namespace KIT
