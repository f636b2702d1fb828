#pragma once
// Readable names of C++ types, for the messages of the loaders and for the
// objects that singletons make for themselves.
#include <string>
#include <typeinfo>

namespace KIT {

// The name as written in code, namespaces included: "Game::Config::LevelConfig".
std::string FullTypeName(const std::type_info& type);
// The name without its namespaces: "LevelConfig".
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}

}  // namespace KIT
