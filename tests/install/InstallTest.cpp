// cmake --install into a temporary prefix: the programs, their data, the
// desktop entry and its icon land under it, and the installed game runs
// from there on the installed data, from any folder, with the source
// tree's data out of its way (MF_ASSETS_DIR unset).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/ConsentService.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using testing_support::ReadTextFile;

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("mf-install-" + std::to_string(rd()) + std::to_string(rd()));
    prefix = folder_ / "prefix";
    fs::create_directories(folder_ / "run");
    ChildProcess::Options install;
    install.args = {MF_CMAKE_COMMAND, "--install", MF_BUILD_DIR, "--prefix", prefix.string()};
    install.output = folder_ / "install.log";
    std::string why;
    const auto code = ChildProcess::Run(install, std::chrono::seconds(60), why);
    ASSERT_EQ(code, 0) << why << "\n" << ReadTextFile(folder_ / "install.log");
  }

  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  // Runs an installed program from a folder of its own, with MF_ASSETS_DIR
  // as given (unset by default); its exit code, its output in `log`.
  std::optional<int> RunInstalled(std::vector<std::string> args, std::string& log,
                                  std::optional<std::string> assets = std::nullopt) {
    ChildProcess::Options run;
    run.args = std::move(args);
    run.args[0] = (prefix / "bin" / run.args[0]).string();
    run.environment = {{"MF_ASSETS_DIR", assets},
                       {"MF_DATA_DIR", (folder_ / "data").string()},
                       {"DISPLAY", std::nullopt},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       {"SDL_AUDIODRIVER", "dummy"}};
    run.workingFolder = folder_ / "run";
    run.output = folder_ / "run.log";
    std::string why;
    const auto code = ChildProcess::Run(run, std::chrono::seconds(120), why);
    log = why + ReadTextFile(run.output);
    return code;
  }

  fs::path installedData() const { return prefix / "share" / "mergefight" / "Resources"; }
  fs::path folder() const { return folder_; }

  fs::path prefix;

 private:
  fs::path folder_;
};

// The pixels of the player's health bars in a PNG: none where the board did
// not draw its fighters.
int PlayerBarPixels(const fs::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return 0;
  int count = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = row + 4 * x;
      count += std::abs(p[0] - 6) <= 30 && std::abs(p[1] - 172) <= 30 && std::abs(p[2] - 255) <= 30;
    }
  }
  SDL_FreeSurface(rgba);
  return count;
}

TEST_F(InstallTest, PutsTheProgramsTheirDataAndADesktopEntryWithItsIconUnderThePrefix) {
  for (const char* program : {"mergefight", "mergefight_headless"}) {
    const fs::path file = prefix / "bin" / program;
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
    EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::none) << file;
  }
  EXPECT_TRUE(fs::is_regular_file(installedData() / "Configs" / "LevelConfig.json"));
  EXPECT_TRUE(fs::is_regular_file(installedData() / "Sprites" / "Backgrounds" / "Background_1.svg"));

  const std::string entry = ReadTextFile(prefix / "share" / "applications" / "mergefight.desktop");
  const fs::path icon = prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / "mergefight.svg";
  EXPECT_TRUE(entry.starts_with("[Desktop Entry]\n")) << entry;
  for (const std::string& line : {std::string("Type=Application"), std::string("Name=Merge Fight"),
                                 "Exec=\"" + (prefix / "bin" / "mergefight").string() + "\"",
                                 "Icon=" + icon.string(), std::string("Categories=Game;")}) {
    EXPECT_NE(entry.find("\n" + line), std::string::npos) << "no " << line << " in\n" << entry;
  }
  EXPECT_TRUE(ReadTextFile(icon).starts_with("<svg")) << icon;
}

// Past the loading screen to the board, for a player who has answered the
// consent form.
TEST_F(InstallTest, TheInstalledGameDrawsItsBoardFromTheInstalledData) {
  engine::PreferenceStore::Open(folder() / "data" / "preferences.sqlite")
      ->SetInt(platform::ConsentService::ANSWER_KEY, 1);
  std::string log;
  const fs::path png = folder() / "run" / "frame.png";
  ASSERT_EQ(RunInstalled({"mergefight", "--screenshot", png.string(), "--frames", "300", "--size", "540x960"}, log),
            0)
      << log;
  EXPECT_NE(log.find("Authored data from " + installedData().string()), std::string::npos) << log;
  EXPECT_GT(PlayerBarPixels(png), 100) << "the first-run fighters are not drawn in " << png;
}

TEST_F(InstallTest, TheInstalledHeadlessRunnerRunsFromTheInstalledData) {
  std::string log;
  ASSERT_EQ(RunInstalled({"mergefight_headless", "--frames", "30"}, log), 0) << log;
  EXPECT_NE(log.find("Authored data from " + installedData().string()), std::string::npos) << log;
  EXPECT_NE(log.find("ran 30 frames"), std::string::npos) << log;
  EXPECT_EQ(log.find("cannot start"), std::string::npos) << log;
}

// A damaged installed config shows that the installed copy is what loads;
// MF_ASSETS_DIR, when set, still wins over it.
TEST_F(InstallTest, LoadsTheInstalledDataUnlessMFAssetsDirNamesOther) {
  std::ofstream(installedData() / "Configs" / "LevelConfig.json") << "{ damaged";
  const struct {
    std::optional<std::string> assets;
    std::string loadedFrom;
    int exitCode;  // 1: the start-up stopped
  } cases[] = {
      {std::nullopt, installedData().string(), 1},
      {MF_SOURCE_ASSETS, MF_SOURCE_ASSETS, 0},
  };
  for (const auto& c : cases) {
    std::string log;
    EXPECT_EQ(RunInstalled({"mergefight_headless", "--frames", "10"}, log, c.assets), c.exitCode) << log;
    EXPECT_NE(log.find("Authored data from " + c.loadedFrom), std::string::npos) << log;
    EXPECT_EQ(log.find("configs could not be loaded") != std::string::npos, c.exitCode != 0) << log;
  }
}

}  // namespace
