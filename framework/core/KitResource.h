#pragma once
// Loads authored data by path through one path-keyed cache: the engine's
// resources (text and config files, registered templates, sprites, skeletons,
// sound clips...) by path and type.
//
// A component type T (a skeleton animation, say) asks for that component on
// the object template stored at the path: the template's own object, which is
// never placed in the scene (engine::Templates::Prototype). What is handed out
// is read-only; instantiate the template for a working copy.
//
// The cache keeps, per path, the one asset last stored for it with its type.
// It serves a path for that exact type, and a component type also from a
// cached template (that component is not stored). A request of another type
// loads again and replaces the entry; so does one of a component type whose
// path holds no template, nor a component of that very type. Entries live for
// the whole run unless Unload removes them.
//
// Every error is a NullReferenceError, where {type} is the full C++ name of T
// (e.g. "engine::TextAsset") and {path} the path:
//   nothing at the path:
//     LoadInstance: "Error load instance Object type {type} at: Resources/{path}"
//     LoadAsync:    "Error load async Object type {type} at: Resources/{path}"
//   LoadAsync, something at the path that its loader cannot read as T:
//                   "Error parse Object to {type} at: Resources/{path}"
//   a component type, on a template without that component:
//                   "Not found component type {type} at: Resources/{path}"
//   a component type, when the path's cached object is no template:
//                   "Not a template Object type {cached type} at: Resources/{path}"
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "framework/core/KitErrors.h"
#include "framework/core/TypeName.h"

namespace KIT {

namespace resource_detail {
// One cached asset, with the type it was stored for.
struct Entry {
  std::type_index type;
  std::string typeName;
  std::shared_ptr<const void> asset;
};
}  // namespace resource_detail

class KitResource {
 public:
  template <class T>
  static std::shared_ptr<const T> LoadInstance(const std::string& path) {
    if (auto cached = FromCache<T>(path)) return cached;
    std::shared_ptr<const T> asset;
    if constexpr (kIsComponent<T>) {
      asset = ComponentOn<T>(engine::Resources::Load<engine::Template>(path));
    } else {
      asset = engine::Resources::Load<T>(path);
    }
    if (!asset) throw NullReferenceError(Message("Error load instance Object type", typeid(T), path));
    Store(path, typeid(T), asset);
    return asset;
  }

  // Completes at once from the cache (or fails at once with its errors);
  // otherwise on a later frame, after the engine's asynchronous load.
  template <class T>
  static engine::Task<std::shared_ptr<const T>> LoadAsync(std::string path) {
    if (auto cached = FromCache<T>(path)) co_return cached;
    std::shared_ptr<const T> asset;
    if constexpr (kIsComponent<T>) {
      auto prefab = co_await engine::Resources::LoadAsync<engine::Template>(path);
      if (!prefab) throw NullReferenceError(Message("Error load async Object type", typeid(T), path));
      asset = ComponentOn<T>(prefab);
      if (!asset) throw NullReferenceError(Message("Not found component type", typeid(T), path));
    } else {
      bool unreadable = false;
      try {
        asset = co_await engine::Resources::LoadAsync<T>(path);
      } catch (const std::exception&) {
        unreadable = true;
      }
      if (unreadable) throw NullReferenceError(Message("Error parse Object to", typeid(T), path));
      if (!asset) throw NullReferenceError(Message("Error load async Object type", typeid(T), path));
    }
    Store(path, typeid(T), asset);
    co_return asset;
  }

  // Forgets the cached asset of the path.
  static void Unload(const std::string& path);

 private:
  template <class T>
  static constexpr bool kIsComponent = std::is_base_of_v<engine::Component, T>;

  using Entry = resource_detail::Entry;

  // The cached asset for a request of T; nullptr when the request must load.
  template <class T>
  static std::shared_ptr<const T> FromCache(const std::string& path) {
    const Entry* entry = Find(path);
    if (!entry) return nullptr;
    if (entry->type == typeid(T)) return std::static_pointer_cast<const T>(entry->asset);
    if constexpr (kIsComponent<T>) {
      if (entry->type != typeid(engine::Template)) {
        throw NullReferenceError("Not a template Object type " + entry->typeName + " at: Resources/" + path);
      }
      auto component = ComponentOn<T>(std::static_pointer_cast<const engine::Template>(entry->asset));
      if (!component) throw NullReferenceError(Message("Not found component type", typeid(T), path));
      return component;
    }
    return nullptr;
  }

  // The component T on the template's own object; it keeps that object alive.
  template <class T>
  static std::shared_ptr<const T> ComponentOn(const std::shared_ptr<const engine::Template>& prefab) {
    std::shared_ptr<const engine::GameObject> prototype = engine::Templates::Prototype(prefab);
    const T* component = prototype ? prototype->GetComponent<T>() : nullptr;
    if (!component) return nullptr;
    return std::shared_ptr<const T>(prototype, component);
  }

  static const Entry* Find(const std::string& path);
  static void Store(const std::string& path, const std::type_info& type, std::shared_ptr<const void> asset);
  static std::string Message(const char* what, const std::type_info& type, const std::string& path);
};

}  // namespace KIT
