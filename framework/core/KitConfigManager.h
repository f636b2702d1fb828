#pragma once
// Loads the config assets by path and hands them out by type.
//
//   auto loading = KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
//       {"Configs/LevelConfig", "Configs/CharacterConfig", "Configs/BackgroundConfig"});
//   co_await loading;
// (Make the task first, then await it: g++ 12 destroys a braced list of
// paths written inside the co_await expression twice.)
//   auto levels = KitConfigManager::Get<LevelConfig>();
//
// Load empties the cache, then loads the paths one after another, each as
// the config type in the same place (see KitBaseConfig for the steps). A
// config is available to Get from the moment it was added. A text that does
// not read as its type is logged as the error "Error parse to KIT::IConfig
// from: {path}", followed by a warning that tells why, and skipped. A
// missing path (KitResource's error), an OnMapValue that throws, or a second
// config of a type already loaded (std::invalid_argument) fails the task at
// once: the later paths are not loaded, the earlier configs stay. Otherwise
// the task completes one frame after the last load.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Coroutine.h"
#include "framework/core/KitBaseConfig.h"
#include "framework/core/KitErrors.h"
#include "framework/core/TypeName.h"

namespace KIT {

class KitConfigManager {
 public:
  template <class... T>
  static engine::Task<> Load(std::array<std::string, sizeof...(T)> paths) {
    static_assert((std::is_base_of_v<KitBaseConfig, T> && ...), "a config derives from KitBaseConfig");
    std::vector<Request> requests;
    size_t i = 0;
    (requests.push_back(Request{paths[i++], typeid(T), FullTypeName<T>(), [] { return std::make_shared<T>(); }}),
     ...);
    return LoadRequests(std::move(requests));
  }

  // The loaded config of exactly type T. A type that no Load brought in
  // (also a base type of a loaded one) throws TypeLoadError
  // "Unload config by type {full name of T}".
  template <class T>
  static std::shared_ptr<const T> Get() {
    return std::static_pointer_cast<const T>(Find(typeid(T), FullTypeName<T>()));
  }

 private:
  struct Request {
    std::string path;
    std::type_index type;
    std::string typeName;
    std::function<std::shared_ptr<KitBaseConfig>()> make;
  };
  static engine::Task<> LoadRequests(std::vector<Request> requests);
  static std::shared_ptr<const IConfig> Find(std::type_index type, const std::string& typeName);
};

}  // namespace KIT
