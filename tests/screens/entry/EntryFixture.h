#pragma once
// A launch of the game's entry scene, as small as GameEntry needs: a
// preference store on disk (so a test can read what was flushed, and
// launch again from it), the game's assets with a copy of the configs that
// a test may spoil, a loading screen of a container, a fill image, a label
// and a skeletal graphic, and a "MainScene" that counts its loads. Frames are
// 1/60 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/data/GameData.h"
#include "screens/entry/GameEntry.h"

namespace entry_test {

namespace fs = std::filesystem;
using Game::Scripts::GameEntry;
using Game::Scripts::PreloadData;
using KIT::Template::Scripts::GameData;

class EntryTest : public testing_support::RuntimeTest {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr const char* kRunner = "Skeletons/Loading/Runner";

  void SetUp() override {
    RuntimeTest::SetUp();
    if (const char* old = std::getenv("MF_ASSETS_DIR")) previousAssets_ = old;
    const fs::path real = engine::AssetsRoot();
    assets_ = dataFolder() / "Resources";
    fs::create_directories(assets_);
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() == "Configs") {
        fs::copy(entry.path(), assets_ / "Configs");
      } else {
        fs::create_symlink(entry.path(), assets_ / entry.path().filename());
      }
    }
    setenv("MF_ASSETS_DIR", assets_.c_str(), 1);
    OpenStore();
  }

  void TearDown() override {
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    store_.reset();
    if (previousAssets_) {
      setenv("MF_ASSETS_DIR", previousAssets_->c_str(), 1);
    } else {
      unsetenv("MF_ASSETS_DIR");
    }
    RuntimeTest::TearDown();
  }

  fs::path StoreFile() const { return dataFolder() / "preferences.sqlite"; }

  void OpenStore() {
    store_ = engine::PreferenceStore::Open(StoreFile());
    engine::Preferences::Bind(store_.get());
  }

  // What a process killed now would find on disk.
  std::unique_ptr<engine::PreferenceStore> Flushed() const { return engine::PreferenceStore::Open(StoreFile()); }

  // The run ends without any further save (the process is killed), and the
  // game starts again from what is on disk.
  void Relaunch() {
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    store_.reset();
    OpenStore();
    mainSceneLoads = 0;
  }

  // The entry scene's object with GameEntry and its loading screen.
  GameEntry* Launch() {
    // The fighters' bodies and the arrow, as the start-up's config check
    // wants them to exist (the content registers the real ones).
    for (const char* kind : {"Melee", "Range"}) {
      for (int tier = 0; tier <= 10; ++tier) {
        const std::string path = std::string("Skeletons/Fighters/") + kind + (tier < 10 ? "_0" : "_") + std::to_string(tier);
        engine::Templates::Register(path, engine::Template{path.substr(19), true, [](engine::GameObject&) {}});
      }
    }
    engine::Templates::Register("Prefabs/Arrow", engine::Template{"Arrow", true, [](engine::GameObject&) {}});
    engine::Templates::Register(kRunner, engine::Template{"Runner", true, [](engine::GameObject& root) {
                                  root.AddComponent<engine::SkeletonAnimation>()->SetSkeletonDataPath(kRunner);
                                }});
    engine::SceneManager::Register(GameEntry::MAIN_SCENE, [this] {
      ++mainSceneLoads;
      if (onMainScene) onMainScene();
    });
    auto object = engine::GameObject::CreateDetached("GameEntry");
    engine::GameObject* screen = engine::GameObject::Create("LoadingScreen", object.get());
    screen->AddComponent<engine::Canvas>();
    auto* fill = engine::GameObject::Create("Fill", screen)->AddComponent<engine::Image>();
    fill->SetType(engine::Image::Type::Filled);
    auto* label = engine::GameObject::Create("Label", screen)->AddComponent<engine::Text>();
    engine::GameObject* panel = engine::GameObject::Create("Error", screen);
    auto* reason = engine::GameObject::Create("Reason", panel)->AddComponent<engine::Text>();
    panel->SetActive(false);
    graphic = engine::GameObject::Create("Runner", screen)->AddComponent<engine::SkeletonGraphic>();
    entry = object->AddComponent<GameEntry>();
    entry->loadingContainer = screen;
    entry->img_fill = fill;
    entry->txt_progress = label;
    entry->errorPanel = panel;
    entry->txt_error = reason;
    entry->skeletonGraphic = graphic;
    entry->preloadAssets = preloadAssets;
    entry->randomSkeletonAssets = runningCharacters;
    container = screen;
    engine::GameObject::Attach(std::move(object));
    return entry;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Runtime::Current().Step(kFrame);
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Frames until the configs have loaded and the save record is read.
  void UntilRecord() {
    for (int i = 0; i < 60 && !GameData::Instance(); ++i) Frames(1);
    ASSERT_TRUE(GameData::Instance());
  }

  // Frames until the main scene has been loaded; false after `seconds`.
  bool UntilMainScene(float seconds = 5) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && mainSceneLoads == 0; ++i) Frames(1);
    return mainSceneLoads > 0;
  }

  std::optional<GameData> StoredRecord(const engine::PreferenceStore& store) const {
    const std::string text = store.GetString(GameData::KEY, "");
    if (text.empty()) return std::nullopt;
    GameData data;
    if (!engine::Json::FromJsonOverwrite(text, data)) return std::nullopt;
    return data;
  }

  void SpoilConfig(const std::string& name, const std::string& text) {
    std::ofstream(assets_ / "Configs" / (name + ".json"), std::ios::binary | std::ios::trunc) << text;
  }

  std::vector<PreloadData> preloadAssets;
  std::vector<PreloadData> runningCharacters{{kRunner}};
  std::function<void()> onMainScene;
  int mainSceneLoads = 0;
  GameEntry* entry = nullptr;
  engine::SkeletonGraphic* graphic = nullptr;
  engine::Ref<engine::GameObject> container;

 private:
  fs::path assets_;
  std::optional<std::string> previousAssets_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

}  // namespace entry_test
