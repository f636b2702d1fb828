/*
 * Drives touches, scene changes and random numbers through a headless backend. Input events and
 * scene loads are queued by the test and take effect in the next Step, so expectations come after
 * a step, apart from those that check nothing has happened yet. The runtime fixture gives the
 * tests their engine.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::HeadlessBackend;
using engine::Input;
using engine::TouchPhase;

namespace {

class InputAndScenes : public testing_support::RuntimeTest {};

TEST_F(InputAndScenes, TouchPhasesFollowPressMoveAndRelease) {
  HeadlessBackend::TouchDown({10, 10});
  HeadlessBackend::Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The first touch also acts as mouse button 0.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  HeadlessBackend::Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  HeadlessBackend::TouchMove({20, 15});
  HeadlessBackend::Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The move from (10, 10) to (20, 15) since the last frame.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (engine::Vector2{10, 5}));
  HeadlessBackend::TouchUp({20, 15});
  HeadlessBackend::Step();
  // A lifted touch is still listed for one frame so that its end can be read; the step after that
  // drops it.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  HeadlessBackend::Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputAndScenes, ATapBetweenTwoFramesIsStillSeen) {
  HeadlessBackend::TouchDown({5, 5});
  HeadlessBackend::TouchUp({5, 5});
  HeadlessBackend::Step();
  // Press and release both came before this frame, so the release is held back to the next one and
  // neither phase is lost.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  HeadlessBackend::Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputAndScenes, SceneLoadIsAsyncAndKeepsMarkedObjects) {
  engine::SceneManager::Register("Entry", [] { GameObject::Create("entry-object"); });
  engine::SceneManager::Register("Main", [] { GameObject::Create("main-object"); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Entry"));
  GameObject* kept = GameObject::Create("kept");
  GameObject::DontDestroyOnLoad(kept);
  engine::Ref<GameObject> keptRef(kept);
  // Taken while the scene still stands; the handle shows later whether the object went with it.
  engine::Ref<GameObject> entryRef(engine::Runtime::Current().sceneRoots().front().get());

  auto op = engine::SceneManager::LoadSceneAsync("Main");
  ASSERT_TRUE(op);
  // The request alone must leave the old scene untouched, with its objects alive until the step.
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(entryRef);
  HeadlessBackend::Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_FALSE(entryRef);
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
  // A name that was not registered gives no operation to wait for.
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(InputAndScenes, RandomRangesAndSeeding) {
  engine::Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) {
    // The integer range leaves out its upper end, so 4 cannot come up; the float range below may
    // return its own.
    int v = engine::Random::Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    first.push_back(v);
    float f = engine::Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(engine::Random::Range(0, 4), first[i]);
    // The value is not needed, but the draw is: it moves the generator on as in the first loop,
    // and without it the integers would fall out of step.
    engine::Random::Range(-1.0f, 1.0f);
  }
  // An empty range gives back its lower end.
  EXPECT_EQ(engine::Random::Range(3, 3), 3);
}

}  // namespace
