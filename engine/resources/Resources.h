#pragma once
// Loading of authored data by path, as "Configs/LevelConfig" or
// "Sprites/Board/cell": config and other text files from assets/Resources/,
// registered object templates, and whatever kind another module registers a
// loader for (sprites, skeletons, sound clips). A missing path gives nullptr:
// the caller decides how to report it. A loader that finds something at the
// path but cannot read it as its kind may throw: Load logs that and gives
// nullptr, LoadAsync fails its task with it.
//
// The loaders are registered once per process, not per run: each module that
// owns a kind registers its loader at static initialisation (or once, on
// first use), before any run exists, so a Runtime::Reset must keep them. A
// loader keeps no state of its own; what it caches lives in the run (the
// skeleton cache, KitResource's cache) and goes with it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Coroutine.h"

namespace engine {

// The folder of authored data: $MF_ASSETS_DIR when set; else, for an
// installed game, the one installed beside its program (<prefix>/bin/... ->
// <prefix>/share/mergefight/Resources); else the one the build was made
// from.
std::filesystem::path AssetsRoot();

// A text file: assets/Resources/<path>.json, .txt or <path> itself.
struct TextAsset {
  std::string path;
  std::string text;
};

class Resources {
 public:
  using AnyLoader = std::function<std::shared_ptr<const void>(const std::string& path)>;

  template <class T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    return std::static_pointer_cast<const T>(LoadAny(typeid(T), path));
  }

  // Completes on a later frame, with nullptr for a missing path; fails with
  // the loader's error for something it cannot read.
  template <class T>
  static Task<std::shared_ptr<const T>> LoadAsync(std::string path) {
    co_await NextFrame();
    co_return std::static_pointer_cast<const T>(ReadAny(typeid(T), path));
  }

  template <class T>
  static void RegisterLoader(std::function<std::shared_ptr<const T>(const std::string& path)> loader) {
    RegisterAny(typeid(T), [loader](const std::string& p) -> std::shared_ptr<const void> { return loader(p); });
  }

  static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t{64} << 20;

  // The file for `path` with one of the given extensions, if it exists.
  static std::filesystem::path Locate(const std::string& path, std::initializer_list<const char*> extensions);
  // Reads the whole of a regular file of at most `maxBytes` bytes. Anything
  // else (missing, a folder, a FIFO, a device, a larger file) gives false,
  // with the reason in `error` when one is asked for: a read never blocks
  // and never takes more memory than the cap.
  static bool ReadFile(const std::filesystem::path& file, std::string& out, std::uintmax_t maxBytes = MAX_FILE_BYTES,
                       std::string* error = nullptr);
  // A resource path that stays inside the folder it is taken under: not
  // empty, not absolute, no ".." part.
  static bool IsConfined(const std::string& path);

 private:
  static std::shared_ptr<const void> LoadAny(std::type_index type, const std::string& path);
  static std::shared_ptr<const void> ReadAny(std::type_index type, const std::string& path);
  static void RegisterAny(std::type_index type, AnyLoader loader);
};

}  // namespace engine
