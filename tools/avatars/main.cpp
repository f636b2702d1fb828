// The avatars tool: draws the fighter avatars and the background thumbnails
// from the game's own fighters and backgrounds, with the engine's skeleton
// drawing and its offscreen SDL surface, and writes them as PNG:
//   assets/Resources/Sprites/Avatars/{big,shadow,small}/<Name>.png
//   assets/Resources/BackgroundAvatar/newEnvironment<n>.png
// Re-run it whenever the fighters, their skeletons or the backgrounds change,
// and commit what it writes:
//   cmake --build build/dev --target avatars && build/dev/tools/avatars/avatars
// An optional argument names another assets folder to read and write.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Portraits.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

int main(int argc, char** argv) {
  if (argc > 1) setenv("MF_ASSETS_DIR", argv[1], 1);
  const std::filesystem::path assets = engine::AssetsRoot();
  std::vector<avatars::FighterPose> poses;
  for (const char* kind : {"Range", "Melee"}) {
    for (int tier = 0; tier <= 10; ++tier) {
      char name[16];
      std::snprintf(name, sizeof name, "%s_%02d", kind, tier);
      auto pose = avatars::FighterStage::Measure(name);
      if (!pose) {
        engine::Log::Error(std::string("The fighter ") + name + " did not load");
        return 1;
      }
      poses.push_back(*pose);
    }
  }
  bool ok = avatars::WriteFighterAvatars(poses, assets, assets / "Sprites/Avatars");
  ok &= avatars::WriteBackgroundThumbnails(assets, 6, assets / "BackgroundAvatar");
  return ok ? 0 : 1;
}
