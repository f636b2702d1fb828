// A synchronous scene load asked for while a frame runs: the scene must not be
// freed under the loop that is calling into it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::HeadlessBackend;

namespace {

// The callback from which a Switcher asks for the load; each one is reached at a different point
// of the frame, or outside it for Pause.
enum class Asker { FixedUpdate, Update, LateUpdate, Routine, Pause };

// Asks for the scene "New" once, from the given callback, and keeps using
// itself afterwards, as any caller would.
struct Switcher : engine::Component {
  Asker asker = Asker::Update;
  bool asked = false;
  bool loaded = false;
  int callsAfter = 0;

  // Every callback calls this, and the asker check lets just the chosen one through. The flag is
  // set before the load, so later frames don't ask again. The increment after LoadScene writes to
  // this component, which would touch freed memory if the load destroyed the scene on the spot.
  void Ask(Asker from) {
    if (asker != from || asked) return;
    asked = true;
    loaded = engine::SceneManager::LoadScene("New");
    ++callsAfter;
  }
  void Start() override {
    if (asker == Asker::Routine) StartCoroutine(AskLater());
  }
  engine::Routine AskLater() {
    co_await engine::WaitForFrames(1);
    Ask(Asker::Routine);
  }
  void FixedUpdate() override { Ask(Asker::FixedUpdate); }
  void Update() override { Ask(Asker::Update); }
  void LateUpdate() override { Ask(Asker::LateUpdate); }
  void OnApplicationPause(bool) override { Ask(Asker::Pause); }
};

// Updated after the switcher in every frame; counts the frames it saw.
struct Bystander : engine::Component {
  int updates = 0;
  void Update() override { ++updates; }
};

struct Case {
  const char* name;
  Asker asker;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// WithParamInterface is mixed in because RuntimeTest already supplies the testing::Test base.
class SceneLoadInFrame : public testing_support::RuntimeTest, public testing::WithParamInterface<Case> {};

TEST_P(SceneLoadInFrame, TheLoadWaitsForTheNextFrameAndTheOldSceneFinishesItsFrame) {
  // Refs can be asked whether their object is still alive, which a raw pointer can't once the
  // scene is gone.
  engine::Ref<Switcher> switcher;
  engine::Ref<Bystander> bystander;
  engine::Ref<GameObject> fresh;
  engine::SceneManager::Register("Old", [&] {
    // The switcher is created before the bystander so that it updates first; the bystander then
    // shows that the frame went on after the request.
    switcher = GameObject::Create("switcher")->AddComponent<Switcher>();
    switcher->asker = GetParam().asker;
    bystander = GameObject::Create("bystander")->AddComponent<Bystander>();
  });
  engine::SceneManager::Register("New", [&] { fresh = GameObject::Create("fresh"); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Old"));  // between frames: at once
  ASSERT_TRUE(switcher.alive());

  if (GetParam().asker == Asker::Pause) {
    // One ordinary frame first, so the bystander has an update to count; the pause callback then
    // asks outside Step, and the load is still put off.
    HeadlessBackend::Step();
    HeadlessBackend::Pause(true);
  } else {
    // Stops right after the frame that asked, since one more Step would carry out the load.
    // Several tries are allowed because the routine waits a frame and a fixed update need not fall
    // in the first 0.02 s.
    for (int i = 0; i < 5 && !switcher->asked; ++i) HeadlessBackend::Step(0.02f);
  }
  ASSERT_TRUE(switcher.alive()) << "the asking scene lives until the frame's scene-load point";
  EXPECT_TRUE(switcher->asked);
  EXPECT_TRUE(switcher->loaded);
  EXPECT_EQ(switcher->callsAfter, 1);
  EXPECT_FALSE(fresh.alive());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Old");
  // Copied now because the bystander dies in the next Step.
  const int seen = bystander->updates;

  HeadlessBackend::Step(0.02f);
  EXPECT_FALSE(switcher.alive());
  EXPECT_FALSE(bystander.alive());
  EXPECT_TRUE(fresh.alive());
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "New");
  EXPECT_GE(seen, 1);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, SceneLoadInFrame,
                         testing::Values(Case{"FixedUpdate", Asker::FixedUpdate}, Case{"Update", Asker::Update},
                                         Case{"LateUpdate", Asker::LateUpdate}, Case{"Routine", Asker::Routine},
                                         Case{"Pause", Asker::Pause}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(SceneLoadInFrame, AnUnknownSceneIsRefusedInsideAFrameToo) {
  struct Asks : engine::Component {
    // Starts as true, so a false can only have come from LoadScene.
    bool result = true;
    void Update() override { result = engine::SceneManager::LoadScene("Nowhere"); }
  };
  auto* asks = GameObject::Create("asks")->AddComponent<Asks>();
  HeadlessBackend::Step();
  EXPECT_FALSE(asks->result);
  EXPECT_TRUE(Logged("'Nowhere' couldn't be loaded"));
}

}  // namespace
