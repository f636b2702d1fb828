// Destroying from inside a destroy pass: a component's OnDisable or OnDestroy
// destroys another component (or object) of the tree that is going away,
// during the end-of-frame destroys or the unload of a scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using engine::HeadlessBackend;

namespace {

// One entry for each OnDestroy a victim receives. It lives outside the components because it is
// read after they are gone, and a tag listed twice means a victim was destroyed twice.
std::vector<std::string> g_destroyed;

struct Victim : engine::Component {
  std::string tag;
  explicit Victim(std::string t) : tag(std::move(t)) {}
  void OnDestroy() override { g_destroyed.push_back(tag); }
};

// The callback of the killer from which the victim is destroyed.
enum class Hook { OnDisable, OnDestroy };
// Where the victim sits as seen from the killer; ChildObject destroys the object that holds the
// victim, the others the component alone.
enum class Target { SiblingComponent, ChildComponent, GrandchildComponent, ChildObject };
// What begins the teardown. DestroyKiller removes one component and leaves the tree standing, so
// there the victim dies through the killer's hook and nothing else.
enum class Pass { DestroyRoot, DestroyKiller, UnloadScene };

// Destroys its victim from the hook it is given.
struct Killer : engine::Component {
  Hook hook = Hook::OnDestroy;
  Target target = Target::ChildComponent;
  // A weak handle, since the victim may already be gone when the hook runs; get() then gives null
  // and Kill has nothing to do.
  engine::Ref<Victim> victim;
  void OnDisable() override {
    if (hook == Hook::OnDisable) Kill();
  }
  void OnDestroy() override {
    if (hook == Hook::OnDestroy) Kill();
  }
  void Kill() {
    Victim* v = victim.get();
    if (!v) return;
    if (target == Target::ChildObject) {
      // The victim dies along with its object here, so its own OnDestroy is still expected once.
      GameObject::Destroy(&v->gameObject());
    } else {
      GameObject::Destroy(v);
    }
  }
};

// Handles instead of pointers, so a test can ask whether an object is alive after its memory has
// been released.
struct Tree {
  engine::Ref<GameObject> root;
  engine::Ref<Killer> killer;
  engine::Ref<Victim> victim;
};

// root (Killer, then a Victim when the target is a sibling) > child > grandchild.
Tree BuildTree(Hook hook, Target target) {
  GameObject* root = GameObject::Create("root");
  auto* killer = root->AddComponent<Killer>();
  GameObject* child = GameObject::Create("child", root);
  GameObject* grandchild = GameObject::Create("grandchild", child);
  GameObject* home = target == Target::SiblingComponent ? root
                     : target == Target::GrandchildComponent ? grandchild
                                                             : child;
  auto* victim = home->AddComponent<Victim>("victim");
  // The killer is set up after it has been added, which is early enough because its hooks matter
  // at teardown and not while the tree is being built.
  killer->hook = hook;
  killer->target = target;
  killer->victim = victim;
  return {root, killer, victim};
}

struct Case {
  const char* name;
  Hook hook;
  Target target;
  Pass pass;
};

// GoogleTest finds this by argument lookup and shows the case's name in its messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DestroyPass : public testing_support::RuntimeTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The cases can share one process, so entries from an earlier one have to go.
    g_destroyed.clear();
  }
};

TEST_P(DestroyPass, AVictimDestroyedFromTheDyingTreeGoesOnceAndNothingReadsFreedMemory) {
  const Case& c = GetParam();
  Tree tree;
  // The builder writes to the local tree and reads c by reference, so it may run only while this
  // test body is running.
  engine::SceneManager::Register("Doomed", [&] { tree = BuildTree(c.hook, c.target); });
  engine::SceneManager::Register("Next", [] { GameObject::Create("next"); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Doomed"));
  HeadlessBackend::Step();
  // Without this check a tree that was never built would satisfy the later expectations that
  // victim and killer are not alive.
  ASSERT_TRUE(tree.victim.alive());

  switch (c.pass) {
    case Pass::DestroyRoot:
      GameObject::Destroy(tree.root.get());
      break;
    case Pass::DestroyKiller:
      GameObject::Destroy(tree.killer.get());
      break;
    case Pass::UnloadScene:
      // This asks for the load and returns; the old scene is torn down within a following step.
      engine::SceneManager::LoadSceneAsync("Next");
      break;
  }
  // Destroys are deferred, and one asked for from inside a destroy pass may have to wait for the
  // next frame's pass. The second step leaves room for that.
  HeadlessBackend::Step();
  HeadlessBackend::Step();

  EXPECT_FALSE(tree.victim.alive());
  EXPECT_FALSE(tree.killer.alive());
  // An empty list would mean OnDestroy was skipped, two entries that the victim was reached both
  // by the teardown and by the killer's request.
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"victim"});
  // Looks at what the runtime still holds: a destroyed component left in this list would be called
  // again in the next frame.
  for (engine::Component* live : engine::Runtime::Current().components()) {
    EXPECT_FALSE(live->destroyed()) << "a destroyed component is still in the run";
  }
}

// The last argument builds the test names from the case names, so these must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyPass,
    testing::Values(Case{"DisableKillsSibling", Hook::OnDisable, Target::SiblingComponent, Pass::DestroyRoot},
                    Case{"DisableKillsChild", Hook::OnDisable, Target::ChildComponent, Pass::DestroyRoot},
                    Case{"DestroyKillsSibling", Hook::OnDestroy, Target::SiblingComponent, Pass::DestroyRoot},
                    Case{"DestroyKillsChild", Hook::OnDestroy, Target::ChildComponent, Pass::DestroyRoot},
                    Case{"DestroyKillsGrandchild", Hook::OnDestroy, Target::GrandchildComponent, Pass::DestroyRoot},
                    Case{"DestroyKillsChildObject", Hook::OnDestroy, Target::ChildObject, Pass::DestroyRoot},
                    Case{"LoneKillerKillsChild", Hook::OnDestroy, Target::ChildComponent, Pass::DestroyKiller},
                    Case{"LoneKillerKillsSibling", Hook::OnDisable, Target::SiblingComponent, Pass::DestroyKiller},
                    Case{"UnloadDisableKillsChild", Hook::OnDisable, Target::ChildComponent, Pass::UnloadScene},
                    Case{"UnloadDestroyKillsSibling", Hook::OnDestroy, Target::SiblingComponent, Pass::UnloadScene},
                    Case{"UnloadDestroyKillsGrandchild", Hook::OnDestroy, Target::GrandchildComponent,
                         Pass::UnloadScene},
                    Case{"UnloadDestroyKillsChildObject", Hook::OnDestroy, Target::ChildObject, Pass::UnloadScene}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A component queued for destroy whose object then goes with its scene.
TEST_F(DestroyPass, AComponentQueuedBeforeItsSceneUnloadsIsDestroyedOnce) {
  // This test has no parameter although it shares the fixture, so GetParam() must not be called in
  // it.
  engine::Ref<Victim> victim;
  engine::SceneManager::Register("Doomed", [&] { victim = GameObject::Create("v")->AddComponent<Victim>("victim"); });
  engine::SceneManager::Register("Next", [] {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Doomed"));
  HeadlessBackend::Step();
  GameObject::Destroy(victim.get());
  // The component is still queued when its scene is taken down. The step below then works through
  // the queue and must not destroy it a second time.
  engine::Runtime::Current().DestroyScene();
  HeadlessBackend::Step();
  EXPECT_FALSE(victim.alive());
  EXPECT_EQ(g_destroyed, std::vector<std::string>{"victim"});
}

}  // namespace
