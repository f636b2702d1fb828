/*
 * Finds authored files under the assets root and sends loads to a loader chosen by type from a
 * table shared by the whole process. LoadAny() wraps ReadAny() and turns its exceptions into a log
 * entry and nullptr, while LoadAsync calls ReadAny() directly so that they reach its task. The
 * text loader here shows the usual path: Locate() checks the name and finds the file, then
 * ReadFile() reads it under a size cap.
 */
#include "engine/resources/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Template.h"

#ifndef MF_ASSETS_DIR
#define MF_ASSETS_DIR "assets/Resources"
#endif
#ifndef MF_INSTALLED_ASSETS
#define MF_INSTALLED_ASSETS "../share/mergefight/Resources"
#endif

namespace engine {
namespace {

std::unordered_map<std::type_index, Resources::AnyLoader>& Loaders() {
  // Built on first use, so a static initialiser in another source file can register a loader
  // whatever order those files are initialised in.
  static std::unordered_map<std::type_index, Resources::AnyLoader> loaders = [] {
    std::unordered_map<std::type_index, Resources::AnyLoader> l;
    l[typeid(TextAsset)] = [](const std::string& path) -> std::shared_ptr<const void> {
      // The order is the preference: with both x.json and x.txt present, "x" loads x.json.
      auto file = Resources::Locate(path, {".json", ".txt", ""});
      if (file.empty()) return nullptr;
      auto asset = std::make_shared<TextAsset>();
      asset->path = path;
      if (!Resources::ReadFile(file, asset->text)) return nullptr;
      return asset;
    };
    l[typeid(Template)] = [](const std::string& path) -> std::shared_ptr<const void> {
      return Templates::Find(path);
    };
    return l;
  }();
  return loaders;
}

}  // namespace

std::filesystem::path AssetsRoot() {
  // Read on each call, ahead of the cached root; an empty value counts as unset.
  if (const char* env = std::getenv("MF_ASSETS_DIR"); env && *env) return env;
  // The program does not move while it runs: looked up once.
  static const std::filesystem::path root = [] {
    std::error_code ec;
    // The error_code form does not throw when the link cannot be read; the build's folder is used
    // then.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      // With the default relative path, /opt/game/bin/app leads to
      // /opt/game/share/mergefight/Resources once the ".." is folded away.
      auto installed = (program.parent_path() / MF_INSTALLED_ASSETS).lexically_normal();
      if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return std::filesystem::path(MF_ASSETS_DIR);
  }();
  return root;
}

std::filesystem::path Resources::Locate(const std::string& path, std::initializer_list<const char*> extensions) {
  if (!IsConfined(path)) return {};
  const auto root = AssetsRoot();
  for (const char* ext : extensions) {
    auto file = root / (path + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

bool Resources::IsConfined(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  for (const auto& part : std::filesystem::path(path)) {
    // Whole parts are compared, so "a..b/c" passes, while "a/../b" is refused although it would
    // end up inside the folder.
    if (part == "..") return false;
  }
  return true;
}

bool Resources::ReadFile(const std::filesystem::path& file, std::string& out, std::uintmax_t maxBytes,
                         std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = file.string() + " " + why;
    return false;
  };
  // Opened without waiting, so a FIFO with no writer does not hold the frame.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
  // Closes the descriptor on every return below.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  // Asks about the open descriptor and not the path, so the checks concern the very file that is
  // read, even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail("is not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return fail("is larger than " + std::to_string(maxBytes) + " bytes");
  }
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; trying again loses nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
    if (got == 0) break;
    // The file may grow after fstat, so the cap is checked again before each piece is added.
    if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
      return fail("is larger than " + std::to_string(maxBytes) + " bytes");
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  // `out` is written only here, so a failed read leaves it as it was.
  out = std::move(text);
  return true;
}

std::shared_ptr<const void> Resources::ReadAny(std::type_index type, const std::string& path) {
  auto& loaders = Loaders();
  auto it = loaders.find(type);
  if (it == loaders.end()) {
    Log::Error(std::string("No loader for resources of type ") + type.name());
    return nullptr;
  }
  return it->second(path);
}

std::shared_ptr<const void> Resources::LoadAny(std::type_index type, const std::string& path) {
  try {
    return ReadAny(type, path);
  } catch (const std::exception& e) {
    Log::Error("Loading '" + path + "' failed: " + e.what());
    return nullptr;
  }
}

// Assignment replaces a loader already registered for the type, so the last registration wins.
void Resources::RegisterAny(std::type_index type, AnyLoader loader) { Loaders()[type] = std::move(loader); }

}  // namespace engine
