#pragma once
// The game's assets with a few files of the test's own laid over them, for
// as long as the overlay lives: MF_ASSETS_DIR points at a folder that links
// every real entry except the folders holding the test's files, which are
// made real and filled the same way.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"

namespace screens_test {

class AssetsOverlay {
 public:
  // `files`: path under the assets (e.g. "Sprites/Avatars/big/A.svg") -> text.
  AssetsOverlay(const std::filesystem::path& folder, const std::map<std::string, std::string>& files)
      : real_(engine::AssetsRoot()) {
    if (const char* old = std::getenv("MF_ASSETS_DIR")) previous_ = old;
    Mirror(real_, folder, "", files);
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories((folder / path).parent_path());
      std::ofstream(folder / path) << text;
    }
    setenv("MF_ASSETS_DIR", folder.c_str(), 1);
  }
  ~AssetsOverlay() {
    if (previous_) {
      setenv("MF_ASSETS_DIR", previous_->c_str(), 1);
    } else {
      unsetenv("MF_ASSETS_DIR");
    }
  }
  AssetsOverlay(const AssetsOverlay&) = delete;
  AssetsOverlay& operator=(const AssetsOverlay&) = delete;

  // A plain SVG of the given size.
  static std::string Svg(int width, int height) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><rect width=\"10\" height=\"10\"/></svg>";
  }

 private:
  static void Mirror(const std::filesystem::path& real, const std::filesystem::path& out, const std::string& prefix,
                     const std::map<std::string, std::string>& files) {
    std::filesystem::create_directories(out);
    for (const auto& entry : std::filesystem::directory_iterator(real)) {
      const std::string name = entry.path().filename().string();
      const std::string rel = prefix + name;
      bool holdsFiles = false, isFile = false;
      for (const auto& [path, text] : files) {
        holdsFiles |= path.rfind(rel + "/", 0) == 0;
        isFile |= path == rel;
      }
      if (isFile) continue;
      if (holdsFiles && entry.is_directory()) {
        Mirror(entry.path(), out / name, rel + "/", files);
      } else {
        std::filesystem::create_symlink(entry.path(), out / name);
      }
    }
  }

  std::filesystem::path real_;
  std::optional<std::string> previous_;
};

}  // namespace screens_test
