/*
 * Checks loading by path, at once and over frames, against a small asset folder on disk, and
 * templates that are registered in code instead. The fixture writes one JSON file and points
 * MF_ASSETS_DIR at its folder for the length of a test. The last test follows a template's
 * prototype from its first build through a runtime reset.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/resources/Resources.h"

using engine::Resources;
using engine::TextAsset;

namespace {

class ResourcesTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    // The base runs first because dataFolder() comes from it.
    RuntimeTest::SetUp();
    root = dataFolder() / "assets";
    std::filesystem::create_directories(root / "Configs");
    std::ofstream(root / "Configs" / "Sample.json") << R"({"a":1})";
    setenv("MF_ASSETS_DIR", root.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("MF_ASSETS_DIR");
    RuntimeTest::TearDown();
  }
  std::filesystem::path root;
};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
  auto t = Resources::Load<TextAsset>("Configs/Sample");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->text, R"({"a":1})");
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNothing) {
  // "../assets/Configs/Sample" leads back to the file the fixture wrote, so a null result there
  // shows that the path itself is refused, not that the file is absent.
  for (const char* path : {"Configs/Missing", "", "/etc/passwd", "../assets/Configs/Sample", "Configs/../../x"}) {
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
  }
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnALaterFrame) {
  auto task = Resources::LoadAsync<TextAsset>("Configs/Sample");
  EXPECT_FALSE(task.IsCompleted());
  // Completion needs a step of the backend; the load above leaves the task open even though the
  // file is there.
  engine::HeadlessBackend::Step();
  ASSERT_TRUE(task.IsCompleted());
  ASSERT_TRUE(task.Result());
  auto missing = Resources::LoadAsync<TextAsset>("Configs/Missing");
  engine::HeadlessBackend::Step();
  EXPECT_EQ(missing.Result(), nullptr);
}

TEST_F(ResourcesTest, RegisteredTemplatesLoadByPath) {
  engine::Templates::Register("Prefabs/Thing", engine::Template{"Thing", true, nullptr});
  auto t = Resources::Load<engine::Template>("Prefabs/Thing");
  ASSERT_TRUE(t);
  EXPECT_EQ(engine::Templates::Instantiate(*t)->name(), "Thing");
  EXPECT_EQ(Resources::Load<engine::Template>("Prefabs/None"), nullptr);
}

TEST_F(ResourcesTest, ATemplatesPrototypeIsBuiltOncePerRunAndStaysOutOfTheScene) {
  int builds = 0;
  engine::Templates::Register("Prefabs/Counted", engine::Template{"Counted", true, [&builds](engine::GameObject& root) {
                                                                    ++builds;
                                                                    engine::GameObject::Create("child", &root);
                                                                  }});
  auto prefab = Resources::Load<engine::Template>("Prefabs/Counted");
  auto first = engine::Templates::Prototype(prefab);
  ASSERT_TRUE(first);
  // The second request must return the same object, with the builder not run again.
  EXPECT_EQ(engine::Templates::Prototype(prefab), first);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(first->name(), "Counted");
  EXPECT_EQ(first->childCount(), 1);
  EXPECT_FALSE(first->activeInHierarchy());
  // The prototype is a real object with a child, yet it must not be listed among the scene's
  // roots.
  EXPECT_TRUE(engine::Runtime::Current().sceneRoots().empty());
  EXPECT_EQ(engine::Templates::Prototype(nullptr), nullptr);

  // A reset drops the built prototype but not the means to build it: the template still held in
  // prefab is enough, and the count goes to 2.
  engine::Runtime::Reset();
  EXPECT_NE(engine::Templates::Prototype(prefab), nullptr);
  EXPECT_EQ(builds, 2);
}

}  // namespace
