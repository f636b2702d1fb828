#include "framework/core/KitResource.h"

#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Template.h"

using engine::HeadlessBackend;
using engine::TextAsset;
using KIT::KitResource;

namespace {

class ResourceCache : public core_test::AssetsTest {};

TEST_F(ResourceCache, APathIsLoadedOnceUntilUnloaded) {
  WriteAsset("Texts/greeting.txt", "hello");
  auto first = KitResource::LoadInstance<TextAsset>("Texts/greeting");
  WriteAsset("Texts/greeting.txt", "changed");
  auto second = KitResource::LoadInstance<TextAsset>("Texts/greeting");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->text, "hello");
  KitResource::Unload("Texts/greeting");
  EXPECT_EQ(KitResource::LoadInstance<TextAsset>("Texts/greeting")->text, "changed");
}

TEST_F(ResourceCache, AnotherTypeLoadsAgainAndReplacesTheEntry) {
  WriteAsset("Shared/thing.json", "{}");
  engine::Templates::Register("Shared/thing", engine::Template{"thing", true, nullptr});
  auto text = KitResource::LoadInstance<TextAsset>("Shared/thing");
  auto prefab = KitResource::LoadInstance<engine::Template>("Shared/thing");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab->name, "thing");
  // The text is no longer cached: asking for it loads a new copy.
  EXPECT_NE(KitResource::LoadInstance<TextAsset>("Shared/thing"), text);
}

TEST_F(ResourceCache, AMissingPathRaisesWithTypeAndPath) {
  try {
    KitResource::LoadInstance<TextAsset>("Missing/thing");
    FAIL() << "no error";
  } catch (const KIT::NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "Error load instance Object type engine::TextAsset at: Resources/Missing/thing");
  }

  auto task = KitResource::LoadAsync<TextAsset>("Missing/thing");
  HeadlessBackend::StepFrames(2);
  ASSERT_TRUE(task.IsFaulted());
  try {
    task.Result();
  } catch (const KIT::NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "Error load async Object type engine::TextAsset at: Resources/Missing/thing");
  }
}

TEST_F(ResourceCache, AsyncCompletesOnALaterFrameOrAtOnceFromTheCache) {
  WriteAsset("Texts/later.json", "[1]");
  auto task = KitResource::LoadAsync<TextAsset>("Texts/later");
  EXPECT_FALSE(task.IsCompleted());
  HeadlessBackend::Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result()->text, "[1]");

  auto cached = KitResource::LoadAsync<TextAsset>("Texts/later");
  ASSERT_TRUE(cached.IsCompleted());
  EXPECT_EQ(cached.Result(), task.Result());
  EXPECT_EQ(KitResource::LoadInstance<TextAsset>("Texts/later"), task.Result());
}

}  // namespace
