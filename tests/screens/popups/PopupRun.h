#pragma once
// A run for the popups of the main scene: the mediation stand-in behind the
// advert facade (rewarded adverts fill and are watched to the end), an
// interface with the game's input module, the save record, a preference
// store on disk (Flushed() sees only what was flushed) and a local clock
// that starts at 2024-03-10 12:00:00 and follows the scaled game time, plus
// whatever the test adds with AdvanceClock (time spent in the background);
// the sound device writes down every clip it plays.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameConfigs.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Text.h"
#include "framework/core/KitSetting.h"
#include "framework/core/KitTime.h"
#include "framework/ui/KitButton.h"
#include "framework/ui/UICustomInputModule.h"
#include "game/data/GameData.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/framework/ui/UiKitFixture.h"
#include "tests/services/sdk/MediationFixture.h"

namespace popups_test {

using namespace std::chrono_literals;

class PopupRun : public services_test::MediationRun {
 protected:
  using GameData = KIT::Template::Scripts::GameData;

  void SetUp() override {
    MediationRun::SetUp();
    store_ = engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
    engine::Preferences::Bind(store_.get());
    SetInterval(0);
    KIT::KitTime::SetClock([this] {
      const auto game = std::chrono::microseconds(std::llround(static_cast<double>(engine::Time::time()) * 1e6));
      return start_ + game + offset_;
    });
    engine::SoundManager::Instance().UseDevice(std::make_unique<uikit_test::RecordingDevice>(&played));
    KIT::KitSetting::SetPlaySound(true);
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<KIT::UICustomInputModule>();
    canvas = ui_test::MakeCanvas("Canvas");
    GameData::Load();
    data().lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
  }

  void TearDown() override {
    KIT::KitTime::SetClock(nullptr);
    engine::Runtime::Reset();
    engine::Preferences::Bind(nullptr);
    store_.reset();
    MediationRun::TearDown();
  }

  // The adverts of the facade, started, with every gate open.
  void StartAdverts(bool mrec = true) {
    RemoteValues(std::string(R"({"mediation_enable_ad": true, "ads_interval": 0, "level_show_inter": 1, )") +
                 R"("level_show_banner": 1, "show_banner_max": true, "show_mrec_MAX": )" + (mrec ? "true" : "false") +
                 "}");
    Build();
    RunCycle();
    StartAds();
    Seconds(0.5f);
  }

  // The shipped level, fighter and background configs.
  static void LoadConfigs() {
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([] { engine::HeadlessBackend::Step(); }));
  }

  int AdvertCalls(const std::string& what) const {
    int n = 0;
    for (const std::string& call : ads().CallNames()) n += call.find(what) != std::string::npos;
    return n;
  }

  static GameData& data() { return *GameData::Instance(); }
  // Local time of day now, as "hh:mm:ss".
  static std::string ClockText() {
    const auto now = KIT::KitTime::Now();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::hh_mm_ss<std::chrono::seconds> t(std::chrono::floor<std::chrono::seconds>(now - day));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(t.hours().count()),
                  static_cast<int>(t.minutes().count()), static_cast<int>(t.seconds().count()));
    return text;
  }
  // Time passes on the clock alone, as while the app is in the background.
  void AdvanceClock(std::chrono::seconds s) { offset_ += s; }
  // Moves the clock so that it reads `time` of the same day now.
  void SetTimeOfDay(std::chrono::seconds time) {
    const auto now = KIT::KitTime::Now();
    offset_ += time - std::chrono::duration_cast<std::chrono::microseconds>(now - std::chrono::floor<std::chrono::days>(now));
  }

  std::unique_ptr<engine::PreferenceStore> Flushed() const {
    return engine::PreferenceStore::Open(dataFolder() / "preferences.sqlite");
  }

  // A click on the button, as a tap that the event system delivered.
  static void Click(KIT::KitButton* button) { button->GetComponent<engine::Button>()->onClick.Invoke(); }

  // ---- small interface pieces, under `parent` ----
  static KIT::KitButton* MakeButton(const std::string& name, engine::GameObject* parent,
                                    KIT::KitButton::ButtonMode mode = KIT::KitButton::ButtonMode::Button) {
    engine::GameObject* g = ui_test::MakeBox(name, parent, 0, 0, 100, 100);
    g->AddComponent<engine::Image>();
    ui_test::MakeBox("inactive", g, 0, 0, 100, 100);
    ui_test::MakeBox("active", g, 0, 0, 100, 100);
    g->AddComponent<engine::Button>();
    auto* button = g->AddComponent<KIT::KitButton>();
    button->buttonMode = mode;
    return button;
  }
  static engine::Text* MakeText(const std::string& name, engine::GameObject* parent) {
    return ui_test::MakeBox(name, parent, 0, 0, 300, 60)->AddComponent<engine::Text>();
  }
  // An inactive full-screen popup object under the canvas.
  engine::GameObject* PopupObject(const std::string& name) const {
    engine::GameObject* g = ui_test::MakeBox(name, &canvas->gameObject(), 0, 0, 1080, 1920);
    g->SetActive(false);
    return g;
  }
  // A closing clip of `length` seconds with nothing to animate.
  static engine::AnimationClipRef CloseClip(float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "PopupOut";
    clip->length = length;
    return clip;
  }

  engine::Canvas* canvas = nullptr;
  std::vector<std::string> played;  // sound clips, in order of playing

 private:
  std::unique_ptr<engine::PreferenceStore> store_;
  KIT::DateTime start_ = std::chrono::local_days{2024y / 3 / 10} + 12h;
  std::chrono::microseconds offset_{0};
};

}  // namespace popups_test
