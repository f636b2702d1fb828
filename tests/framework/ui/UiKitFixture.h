#pragma once
// A clean run with an interface to tap on: an event system with the game's
// input module, an overlay canvas the size of the screen, and a sound device that writes down every
// clip it is asked to play. Sound is switched on.
#include <memory>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "framework/core/KitSetting.h"
#include "framework/ui/UICustomInputModule.h"
#include "tests/engine/ui/UiScene.h"

namespace uikit_test {

// Plays like the headless device and keeps the name of every clip played.
class RecordingDevice final : public engine::AudioDevice {
 public:
  explicit RecordingDevice(std::vector<std::string>* played) : played_(played) {}
  bool Open() override { return inner_.Open(); }
  VoiceId Play(engine::AudioClipRef clip, float volume, bool loop) override {
    played_->push_back(clip ? clip->name : "");
    return inner_.Play(std::move(clip), volume, loop);
  }
  void SetVolume(VoiceId voice, float volume) override { inner_.SetVolume(voice, volume); }
  void Stop(VoiceId voice) override { inner_.Stop(voice); }
  bool IsPlaying(VoiceId voice) const override { return inner_.IsPlaying(voice); }
  void PauseAll() override { inner_.PauseAll(); }
  void ResumeAll() override { inner_.ResumeAll(); }
  void Update(float realDt) override { inner_.Update(realDt); }

 private:
  engine::HeadlessAudioDevice inner_;
  std::vector<std::string>* played_;
};

class UiKitTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::SoundManager::Instance().UseDevice(std::make_unique<RecordingDevice>(&played));
    KIT::KitSetting::SetPlaySound(true);
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<KIT::UICustomInputModule>();
    canvas = ui_test::MakeCanvas("Canvas");
  }

  // A press and a release at the same point, one frame each.
  static void Tap(engine::Vector2 p) {
    engine::HeadlessBackend::TouchDown(p);
    engine::HeadlessBackend::Step();
    engine::HeadlessBackend::TouchUp(p);
    engine::HeadlessBackend::Step();
  }

  engine::GameObject* canvasObject() const { return &canvas->gameObject(); }

  std::vector<std::string> played;  // clip names, in order of playing
  engine::Canvas* canvas = nullptr;
};

}  // namespace uikit_test
