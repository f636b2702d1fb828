/*
 * Turns JSON sound recipes into clips, both by path from the assets folder and straight from text,
 * and checks what comes back. A recipe that cannot be used gives a null clip and a logged error
 * instead of an exception, so the failure tests hold a LogCapture while they load. The environment
 * test first points MF_ASSETS_DIR at a scratch folder, which must exist before the loader looks
 * there.
 */
#include "engine/audio/AudioClipLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;

TEST(AudioClipLoaderTest, EveryAuthoredRecipeLoads) {
  const std::filesystem::path folder = AssetsRoot() / "Sounds";
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  LogCapture log;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    // The loader takes a path under the assets folder without the extension, so merge.json is
    // asked for as "Sounds/merge".
    const std::string path = "Sounds/" + entry.path().stem().string();
    const AudioClipRef clip = LoadAudioClip(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_EQ(clip->name, path);
    EXPECT_GT(clip->Length(), 0.0f) << path;
    ++count;
  }
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(count, 0);
  // The capture has replaced the log's sink, so its entries are reported here; even a warning
  // fails the test.
  for (const auto& e : log.entries) ADD_FAILURE() << e.text;
}

TEST(AudioClipLoaderTest, RecipeGivesTheClipItsFadeOutTime) {
  // With a release of 0 the clip lasts exactly its one note, 0.5 s; the 0.75 s fade belongs to a
  // stop and adds nothing to the length.
  const AudioClipRef clip = MakeAudioClip(
      "Sounds/test", R"({"fadeOut": 0.75, "layers": [{"notes": [{"freq": 440, "duration": 0.5, "envelope": {"release": 0}}]}]})");
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->fadeOutSeconds, 0.75f);
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
}

TEST(AudioClipLoaderTest, MalformedRecipeIsLoggedAndGivesNoClip) {
  LogCapture log;
  EXPECT_EQ(MakeAudioClip("Sounds/broken", R"({"layers": [{"notes": [{"freq": 440}]}]})"), nullptr);
  // One entry, so the clip's name and the place of the mistake must stand in the same message.
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Sounds/broken"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "layers[0].notes[0]: needs a \"duration\""));
}

TEST(AudioClipLoaderTest, LayersAddingUpBeyondFullScaleLoadWithAWarning) {
  LogCapture log;
  // Two square waves of the same pitch peak together, so their sum exceeds a 16-bit sample. That
  // is no refusal: the clip is still made.
  const AudioClipRef loud = MakeAudioClip("Sounds/loud", R"({"layers": [
      {"wave": "square", "notes": [{"freq": 440, "duration": 0.1}]},
      {"wave": "square", "notes": [{"freq": 440, "duration": 0.1}]}]})");
  ASSERT_NE(loud, nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Warning, "Sounds/loud"));
  EXPECT_TRUE(log.Has(LogLevel::Warning, "cut at full scale"));
}

TEST(AudioClipLoaderTest, MissingRecipeIsLoggedAndGivesNoClip) {
  LogCapture log;
  EXPECT_EQ(LoadAudioClip("Sounds/no_such_sound"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Sounds/no_such_sound"));
  EXPECT_EQ(LoadAudioClip("../Resources/Sounds/merge"), nullptr) << "a path must stay inside the assets";
  EXPECT_TRUE(log.Has(LogLevel::Error, "../Resources/Sounds/merge"));
}

// Points MF_ASSETS_DIR at a folder of its own for as long as it lives.
class ScratchAssets {
 public:
  // The process id keeps test processes that run side by side out of each other's folder.
  ScratchAssets() : root_(std::filesystem::temp_directory_path() / ("mf_audio_assets_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "Sounds");
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("MF_ASSETS_DIR")) previous_ = old;
    ::setenv("MF_ASSETS_DIR", root_.c_str(), 1);
  }
  ~ScratchAssets() {
    // A variable that was not set before is removed again rather than left empty, so later tests
    // in this process find their usual folder.
    if (previous_) ::setenv("MF_ASSETS_DIR", previous_->c_str(), 1);
    else ::unsetenv("MF_ASSETS_DIR");
    std::filesystem::remove_all(root_);
  }
  // The stream is a temporary, so the file is flushed and closed before the call returns and can
  // be loaded at once.
  void Write(const std::string& path, const std::string& text) const { std::ofstream(root_ / path) << text; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> previous_;
};

TEST(AudioClipLoaderTest, RecipesComeFromTheAssetsFolderOfTheEnvironment) {
  ScratchAssets assets;
  assets.Write("Sounds/beep.json", R"({"layers": [{"notes": [{"freq": 440, "duration": 0.25, "envelope": {"release": 0}}]}]})");
  // The closing brace of the outer object is left out on purpose.
  assets.Write("Sounds/bad.json", R"({"layers": [{"notes": [{"freq": 440, "duration": 0.25}]}])");
  const AudioClipRef beep = LoadAudioClip("Sounds/beep");
  ASSERT_NE(beep, nullptr);
  EXPECT_FLOAT_EQ(beep->Length(), 0.25f);

  LogCapture log;
  EXPECT_EQ(LoadAudioClip("Sounds/bad"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "not valid JSON"));
}

}  // namespace
}  // namespace engine
