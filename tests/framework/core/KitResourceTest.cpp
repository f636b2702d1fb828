/*
 * Tests the resource cache, which keeps one entry per path and serves synchronous and asynchronous
 * requests from it. Assets come from files the fixture writes or from templates registered in
 * code, and a request may name a text, a template, or a component that sits on a template. The
 * tests compare object identity to tell a cached answer from a fresh load, and step the headless
 * backend to let asynchronous loads finish. The last part pins the exact error texts, which differ
 * with the kind of request and with what the cache already holds.
 */
#include "framework/core/KitResource.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "AssetsFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

// Named, so that the messages carry readable type names.
namespace resource_test {

// A component that its template sets up, and that counts its wakes.
struct Probe : engine::Component {
  // Set by the template's callback, so a test can see that the callback ran on the object it got.
  std::string label;
  // Static, so it counts across all probes and carries over between tests unless it is reset.
  static inline int awakened = 0;
  void Awake() override { ++awakened; }
};

struct Other : engine::Component {};

// An asset kind whose loader refuses the file it finds.
struct Strict {};

}  // namespace resource_test

using engine::HeadlessBackend;
using engine::TextAsset;
using KIT::KitResource;
using resource_test::Other;
using resource_test::Probe;

namespace {

// The variable exists for its initializer, which registers the loader during static
// initialization, before any test runs.
const bool strictLoader = [] {
  engine::Resources::RegisterLoader<resource_test::Strict>(
      [](const std::string& path) -> std::shared_ptr<const resource_test::Strict> {
        // The loader keeps two outcomes apart: null when there is no file, an exception when there
        // is a file it cannot accept. The error table at the end relies on the second.
        if (engine::Resources::Locate(path, {".json"}).empty()) return nullptr;
        throw std::runtime_error("not a strict asset");
      });
  return true;
}();

class ResourceCache : public core_test::AssetsTest {};

TEST_F(ResourceCache, APathIsLoadedOnceUntilUnloaded) {
  WriteAsset("Texts/greeting.txt", "hello");
  auto first = KitResource::LoadInstance<TextAsset>("Texts/greeting");
  // The file changes behind the cache's back. The old text must still come back until the path is
  // unloaded, which proves that the second request did not read the file again.
  WriteAsset("Texts/greeting.txt", "changed");
  auto second = KitResource::LoadInstance<TextAsset>("Texts/greeting");
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->text, "hello");
  KitResource::Unload("Texts/greeting");
  EXPECT_EQ(KitResource::LoadInstance<TextAsset>("Texts/greeting")->text, "changed");
}

TEST_F(ResourceCache, AnotherTypeLoadsAgainAndReplacesTheEntry) {
  WriteAsset("Shared/thing.json", "{}");
  // The same path now has both a text file and a template, so requests for either type can succeed
  // and compete for the one cache entry.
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
    // Without this line the test would pass when nothing is raised, because the check sits in the
    // handler.
    FAIL() << "no error";
  } catch (const KIT::NullReferenceError& e) {
    EXPECT_STREQ(e.what(), "Error load instance Object type engine::TextAsset at: Resources/Missing/thing");
  }

  // The asynchronous call itself does not raise. The error stays in the task and comes out when
  // the result is read, with "load async" in place of "load instance".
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
  // Even though the file is there, a load that misses the cache is not complete when the call
  // returns.
  EXPECT_FALSE(task.IsCompleted());
  HeadlessBackend::Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result()->text, "[1]");

  auto cached = KitResource::LoadAsync<TextAsset>("Texts/later");
  // No step lies between the request and this check, so only the cache can have answered.
  ASSERT_TRUE(cached.IsCompleted());
  EXPECT_EQ(cached.Result(), task.Result());
  // Both kinds of request share one cache: the synchronous call returns the object that the
  // asynchronous one loaded.
  EXPECT_EQ(KitResource::LoadInstance<TextAsset>("Texts/later"), task.Result());
}

// Templates for the component requests: one with a Probe, one with none.
class ComponentsOnTemplates : public core_test::AssetsTest {
 protected:
  static constexpr const char* kWithProbe = "Skeletons/Probe";
  static constexpr const char* kEmpty = "Skeletons/Empty";

  // The wake counter is cleared here because earlier tests in the same process may have raised it.
  // Both templates are registered again for each test.
  void SetUp() override {
    AssetsTest::SetUp();
    Probe::awakened = 0;
    // It carries two component types, so that a test can ask the same path for a second one after
    // the first.
    engine::Templates::Register(kWithProbe, engine::Template{"Probe", true, [](engine::GameObject& root) {
                                                             root.AddComponent<Probe>()->label = "run";
                                                             root.AddComponent<Other>();
                                                           }});
    engine::Templates::Register(kEmpty, engine::Template{"Empty", true, nullptr});
  }

  // The message a synchronous or an asynchronous request raises.
  template <class T>
  static std::string SyncError(const std::string& path) {
    // Only the expected error type is turned into text; any other exception leaves the helper and
    // fails the test by itself.
    try {
      KitResource::LoadInstance<T>(path);
    } catch (const KIT::NullReferenceError& e) {
      return e.what();
    }
    // Returned as a value rather than reported here, so the caller's comparison shows it against
    // the expected message.
    return "no error";
  }
  template <class T>
  static std::string AsyncError(const std::string& path) {
    auto task = KitResource::LoadAsync<T>(path);
    HeadlessBackend::StepFrames(2);
    // A task that is still pending after two frames also ends up here, not just one that
    // succeeded.
    if (!task.IsFaulted()) return "no error";
    try {
      task.Result();
    } catch (const KIT::NullReferenceError& e) {
      return e.what();
    }
    return "another error";
  }
};

TEST_F(ComponentsOnTemplates, AComponentTypeGetsThatComponentOfTheTemplateWhichNeverWakes) {
  auto probe = KitResource::LoadInstance<Probe>(kWithProbe);
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->label, "run");
  EXPECT_EQ(KitResource::LoadInstance<Probe>(kWithProbe), probe);  // cached

  auto later = KitResource::LoadAsync<Probe>(kWithProbe);
  ASSERT_TRUE(later.IsCompleted());  // at once, from the cache
  EXPECT_EQ(later.Result(), probe);

  HeadlessBackend::StepFrames(2);
  EXPECT_EQ(Probe::awakened, 0);
  // The component exists and can be read, but its object is not found in the scene.
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Probe>(true), nullptr);  // not in the scene
  // A copy of the template is a working one.
  engine::Templates::Instantiate(*engine::Templates::Find(kWithProbe));
  // The copy raises the count from 0 to 1, which also shows that the zero above was not due to a
  // counter that never moves.
  EXPECT_EQ(Probe::awakened, 1);
}

TEST_F(ComponentsOnTemplates, AnAsynchronousComponentRequestLoadsOnALaterFrame) {
  auto task = KitResource::LoadAsync<Probe>(kWithProbe);
  EXPECT_FALSE(task.IsCompleted());
  HeadlessBackend::Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result()->label, "run");
  EXPECT_EQ(KitResource::LoadInstance<Probe>(kWithProbe), task.Result());
}

TEST_F(ComponentsOnTemplates, ACachedTemplateServesItsComponentsWithoutGivingUpTheEntry) {
  // Loading the template first makes it the path's entry. Components are then looked up on that
  // entry and do not replace it, so requests for different component types can follow one another.
  auto prefab = KitResource::LoadInstance<engine::Template>(kWithProbe);
  auto probe = KitResource::LoadInstance<Probe>(kWithProbe);
  ASSERT_TRUE(probe);
  EXPECT_TRUE(KitResource::LoadInstance<Other>(kWithProbe));
  auto later = KitResource::LoadAsync<Probe>(kWithProbe);
  // No frame has passed: a component found on a cached template is an immediate answer for the
  // asynchronous request too.
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_EQ(later.Result(), probe);
  // The template is still the path's entry: the same object comes back.
  EXPECT_EQ(KitResource::LoadInstance<engine::Template>(kWithProbe), prefab);
}

TEST_F(ComponentsOnTemplates, APathFirstLoadedAsAComponentAndThenAsATemplateLoadsAgain) {
  // Here the component itself becomes the entry, the reverse of the test above. The error that
  // follows therefore names the cached type, Probe, and not the requested one, Other.
  KitResource::LoadInstance<Probe>(kWithProbe);
  // The cached component is no template to look for another component on...
  EXPECT_EQ(SyncError<Other>(kWithProbe), "Not a template Object type resource_test::Probe at: Resources/Skeletons/Probe");
  // ...until the template itself is asked for and replaces the entry.
  auto prefab = KitResource::LoadInstance<engine::Template>(kWithProbe);
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab->name, "Probe");
  // The same request that failed before the template was loaded now succeeds, and the template
  // stays the entry.
  EXPECT_TRUE(KitResource::LoadInstance<Other>(kWithProbe));
  EXPECT_EQ(KitResource::LoadInstance<engine::Template>(kWithProbe), prefab);
}

TEST_F(ComponentsOnTemplates, EveryFailureNamesItsTypeAndPath) {
  WriteAsset("Texts/plain.txt", "plain");
  // The file must exist for the strict loader to throw; without it the case would turn into a
  // plain missing asset.
  WriteAsset("Strict/thing.json", "{}");
  struct Case {
    const char* what;
    // Runs after the paths are unloaded and before the request, so it alone decides whether the
    // request meets a cached entry.
    std::function<void()> before;  // what the cache holds first
    std::function<std::string()> request;
    std::string message;
  };
  // The wording depends on the route. With nothing cached, a synchronous request reports every
  // failure as "Error load instance", while an asynchronous one tells a missing template, a
  // missing component and an unreadable asset apart. With an entry cached, both routes give the
  // same text, and an entry that is no template is named by its own type rather than the requested
  // one.
  const Case cases[] = {
      {"no template at the path", [] {}, [] { return SyncError<Probe>("Skeletons/None"); },
       "Error load instance Object type resource_test::Probe at: Resources/Skeletons/None"},
      {"no template at the path, async", [] {}, [] { return AsyncError<Probe>("Skeletons/None"); },
       "Error load async Object type resource_test::Probe at: Resources/Skeletons/None"},
      {"a template without the component", [] {}, [] { return SyncError<Probe>(kEmpty); },
       "Error load instance Object type resource_test::Probe at: Resources/Skeletons/Empty"},
      {"a template without the component, async", [] {}, [] { return AsyncError<Probe>(kEmpty); },
       "Not found component type resource_test::Probe at: Resources/Skeletons/Empty"},
      {"a cached template without the component", [] { KitResource::LoadInstance<engine::Template>(kEmpty); },
       [] { return SyncError<Probe>(kEmpty); },
       "Not found component type resource_test::Probe at: Resources/Skeletons/Empty"},
      {"a cached template without the component, async",
       [] { KitResource::LoadInstance<engine::Template>(kEmpty); }, [] { return AsyncError<Probe>(kEmpty); },
       "Not found component type resource_test::Probe at: Resources/Skeletons/Empty"},
      {"a cached text", [] { KitResource::LoadInstance<TextAsset>("Texts/plain"); },
       [] { return SyncError<Probe>("Texts/plain"); },
       "Not a template Object type engine::TextAsset at: Resources/Texts/plain"},
      {"a cached text, async", [] { KitResource::LoadInstance<TextAsset>("Texts/plain"); },
       [] { return AsyncError<Probe>("Texts/plain"); },
       "Not a template Object type engine::TextAsset at: Resources/Texts/plain"},
      {"an unreadable asset", [] {}, [] { return SyncError<resource_test::Strict>("Strict/thing"); },
       "Error load instance Object type resource_test::Strict at: Resources/Strict/thing"},
      {"an unreadable asset, async", [] {}, [] { return AsyncError<resource_test::Strict>("Strict/thing"); },
       "Error parse Object to resource_test::Strict at: Resources/Strict/thing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All paths used by the table are dropped before each row, so no row sees an entry left by an
    // earlier one and their order does not matter.
    for (const char* path : {"Skeletons/None", kEmpty, "Texts/plain", "Strict/thing"}) KitResource::Unload(path);
    c.before();
    EXPECT_EQ(c.request(), c.message);
  }
}

}  // namespace
