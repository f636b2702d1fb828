/*
 * Checks a component type that a run keeps one shared instance of. Instance() gives the stored
 * one, else an active one found in the scene, else it makes a new object. Destroying the instance
 * closes that path until engine::Runtime::Reset starts a new run, while RatingManager::Reset just
 * forgets the stored pointer.
 */
#include "framework/core/VQ_Singleton.h"

#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"

using engine::GameObject;
using engine::HeadlessBackend;

namespace singleton_test {

class RatingManager : public VelquorSDK::VQ_Singleton<RatingManager> {
 public:
  int awakes = 0;
  RatingManager* seenInAwake = nullptr;

 protected:
  void Awake() override {
    ++awakes;
    // Asks for the instance while it is still being created. Had this call not found the object
    // under construction, it would have made a second one, and awakes would not stay at 1.
    seenInAwake = Instance();
  }
};

}  // namespace singleton_test

namespace {

using singleton_test::RatingManager;

class Singletons : public testing_support::RuntimeTest {};

TEST_F(Singletons, MakesOneObjectNamedAfterTheTypeWhenNoneExists) {
  RatingManager* manager = RatingManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->gameObject().name(), "RatingManager");
  EXPECT_EQ(manager->awakes, 1);
  EXPECT_EQ(manager->seenInAwake, manager);  // asking in its own creation step finds itself
  EXPECT_EQ(RatingManager::Instance(), manager);
  EXPECT_EQ(GameObject::FindObjectsOfType<RatingManager>().size(), 1u);
  EXPECT_TRUE(RatingManager::Exists());
}

TEST_F(Singletons, FindsTheOnePlacedInTheScene) {
  auto* placed = GameObject::Create("Managers")->AddComponent<RatingManager>();
  EXPECT_EQ(RatingManager::Instance(), placed);
  EXPECT_EQ(GameObject::FindObjectsOfType<RatingManager>().size(), 1u);
}

TEST_F(Singletons, AnInactiveManagerIsNotFound) {
  auto hidden = GameObject::CreateDetached("Hidden");
  // Switched off while still detached, before the component is added, so the manager enters the
  // scene without having been active.
  hidden->SetActive(false);
  hidden->AddComponent<RatingManager>();
  GameObject::Attach(hidden);
  RatingManager* made = RatingManager::Instance();
  EXPECT_NE(&made->gameObject(), hidden.get());
  EXPECT_EQ(made->gameObject().name(), "RatingManager");
}

TEST_F(Singletons, NoneForTheRestOfTheRunOnceOneWasDestroyed) {
  RatingManager* manager = RatingManager::Instance();
  GameObject::Destroy(&manager->gameObject());
  HeadlessBackend::Step();
  EXPECT_EQ(RatingManager::Instance(), nullptr);
  EXPECT_FALSE(RatingManager::Exists());
  // Even a live manager placed in the scene afterwards is not picked up: the destroyed one still
  // counts for this run.
  GameObject::Create("Another")->AddComponent<RatingManager>();
  EXPECT_EQ(RatingManager::Instance(), nullptr);
}

TEST_F(Singletons, ANewRunStartsClean) {
  GameObject::Destroy(&RatingManager::Instance()->gameObject());
  HeadlessBackend::Step();
  engine::Runtime::Reset();
  EXPECT_NE(RatingManager::Instance(), nullptr);
}

TEST_F(Singletons, ResetForgetsTheStoredManagerOnly) {
  RatingManager* manager = RatingManager::Instance();
  // The object itself stays in the scene, which is why the next Instance() returns the same
  // pointer and does not make another.
  RatingManager::Reset();
  EXPECT_FALSE(RatingManager::Exists());
  EXPECT_EQ(RatingManager::Instance(), manager);  // found again in the scene
}

}  // namespace
