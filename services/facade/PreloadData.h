#pragma once
// One resource path of an object template, as the scene lists them: the
// templates the entry scene registers in the object pool, the running
// characters of the loading screen and those of the advert cover.
#include <string>

namespace Game::Scripts {

struct PreloadData {
  std::string path;
};

}  // namespace Game::Scripts
