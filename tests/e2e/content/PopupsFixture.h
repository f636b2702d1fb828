#pragma once
// The main scene's popups as the content builds them, on an overlay canvas
// of a 1080 x 1920 screen with the game's event system: the authored
// configs, a fresh save record, and taps at the centre of any element. The
// run under it is Base's (a plain run, or one with the advert stand-in).
#include <gtest/gtest.h>

#include "GameConfigs.h"
#include "RuntimeFixture.h"
#include "content/ui/SceneEventSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameData.h"
#include "screens/popups/BasePopup.h"

namespace popups_e2e {

template <class Base>
class PopupsRun : public Base {
 protected:
  using GameData = KIT::Template::Scripts::GameData;
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    Base::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    ASSERT_NO_FATAL_FAILURE(testing_support::LoadGameConfigs([&] { Step(); }));
    GameData::Load();
    Content::BuildSceneEventSystem();
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
  }

  static GameData& Data() { return *GameData::Instance(); }
  static void Step() { engine::HeadlessBackend::Step(kFrame); }
  static void Seconds(float s) { engine::HeadlessBackend::StepSeconds(s, kFrame); }

  static void Open(Game::Scripts::BasePopup& popup) {
    popup.Show();
    Seconds(popup.OpenDuration() + 0.05f);
  }
  static bool Shown(const Game::Scripts::BasePopup& popup) { return popup.gameObject().activeSelf(); }

  // A press and a release at the centre of the element, a frame each.
  // On a camera canvas, `camera` turns the element's world centre into the
  // screen point.
  static void Tap(const engine::GameObject& element, const engine::Camera* camera = nullptr) {
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 c[4];
    element.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    engine::Vector3 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, (c[0].z + c[2].z) / 2};
    if (camera) centre = camera->WorldToScreenPoint(centre);
    TapAt({centre.x, centre.y});
  }
  static void TapAt(engine::Vector2 at) {
    engine::HeadlessBackend::TouchDown(at);
    Step();
    engine::HeadlessBackend::TouchUp(at);
    Step();
  }

  engine::GameObject* canvas = nullptr;
};

using PopupsTest = PopupsRun<testing_support::RuntimeTest>;

}  // namespace popups_e2e
