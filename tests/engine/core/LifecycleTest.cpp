/*
 * Follows components from creation to destruction by having them write their callbacks into one
 * shared list, which the tests compare with the exact order expected. Adding to an active object
 * wakes and enables a component at once, while the remaining calls come from stepping the headless
 * backend frame by frame. Destroying is put off to the end of a step. Further tests cover lookups,
 * templates, errors thrown from callbacks, quitting and transform arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/CircleCollider2D.h"

using engine::GameObject;
using engine::HeadlessBackend;

namespace {

// Shared by the components in this file. Tests empty it midway to leave out calls they have
// already checked or do not care about.
std::vector<std::string> g_calls;

struct Recorder : engine::Component {
  std::string tag;
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
  void OnApplicationQuit() override { g_calls.push_back(tag + ".Quit"); }
};

// The frame calls only the callbacks a component's class overrides; an
// override is found however it is declared.
struct PublicOverride : engine::Component {
  void Update() override { g_calls.push_back("public.Update"); }
};
class ProtectedOverride : public engine::Component {
 protected:
  void FixedUpdate() override { g_calls.push_back("protected.FixedUpdate"); }
};
class PrivateOverride : public engine::Component {
  void LateUpdate() override { g_calls.push_back("private.LateUpdate"); }
};
// Overrides nothing itself, so its FixedUpdate must be found in the base class.
class InheritedOverride : public ProtectedOverride {};
// Adds no entry to the list; it is there to show that a component without callbacks does not upset
// the frame.
struct NoOverride : engine::Component {};
struct OnlyTriggerExit : engine::Component {
  void OnTriggerExit2D(engine::Collider2D&) override { g_calls.push_back("trigger.Exit"); }
};

class Lifecycle : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_calls.clear();
  }
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, FirstFrameRunsStartBeforePhysicsAndUpdates) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
  g_calls.clear();
  HeadlessBackend::Step(0.02f);
  // Start comes before the first physics step, so FixedUpdate can rely on what Start has set up.
  EXPECT_EQ(g_calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, EveryWayOfOverridingAFrameCallbackIsCalled) {
  GameObject* g = GameObject::Create("g");
  g->AddComponent<PublicOverride>();
  g->AddComponent<ProtectedOverride>();
  g->AddComponent<PrivateOverride>();
  g->AddComponent<InheritedOverride>();
  g->AddComponent<NoOverride>();
  HeadlessBackend::Step(0.02f);
  // protected.FixedUpdate appears twice, once from ProtectedOverride and once from the class
  // derived from it. The calls are grouped by step and not by component.
  EXPECT_EQ(g_calls,
            (Calls{"protected.FixedUpdate", "protected.FixedUpdate", "public.Update", "private.LateUpdate"}));
}

TEST_F(Lifecycle, AComponentWithOneTriggerCallbackHearsItsContacts) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<OnlyTriggerExit>();
  a->AddComponent<engine::CircleCollider2D>()->radius = 1;
  GameObject::Create("b")->AddComponent<engine::CircleCollider2D>()->radius = 1;
  // Both circles lie at the origin and overlap, so this step records the contact that the next one
  // can end.
  HeadlessBackend::Step(0.02f);
  // The centres are now 5 apart, more than the two radii of 1 together, so the contact ends.
  a->transform().SetPosition({5, 0, 0});
  HeadlessBackend::Step(0.02f);
  EXPECT_EQ(g_calls, (Calls{"trigger.Exit"}));
}

TEST_F(Lifecycle, ObjectActivatedLateAwakesOnActivation) {
  GameObject* g = GameObject::Create("late");
  // Has to come before AddComponent, which would wake the component at once on an active object.
  g->SetActive(false);
  g->AddComponent<Recorder>("late");
  HeadlessBackend::StepFrames(3);
  EXPECT_TRUE(g_calls.empty());
  g->SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"late.Awake", "late.OnEnable"}));
  g_calls.clear();
  g->SetActive(false);
  g->SetActive(true);
  // Awake is missing because it runs once in a component's life; switching off and on again
  // repeats just the disable and enable calls.
  EXPECT_EQ(g_calls, (Calls{"late.OnDisable", "late.OnEnable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    bool done = false;
    void Update() override {
      // Update runs in each frame, and without this flag the second step would add another
      // recorder.
      if (done) return;
      done = true;
      gameObject().AddComponent<Recorder>("late");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  HeadlessBackend::Step();  // Spawner starts and adds the recorder in Update
  // Waking happens inside AddComponent, even in the middle of a frame, but Start and the updates
  // wait for the next one.
  EXPECT_EQ(g_calls, (Calls{"late.Awake", "late.OnEnable"}));
  g_calls.clear();
  HeadlessBackend::Step(0.001f);  // too short for a physics step
  EXPECT_EQ(g_calls, (Calls{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenButKeepsTheirOwnFlag) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  g_calls.clear();
  parent->SetActive(false);
  // The child's own flag is untouched, so it would come back by itself once the parent is active
  // again.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}));
  HeadlessBackend::Step();
  EXPECT_EQ(g_calls, (Calls{"c.OnDisable"}));  // no Start or Update while inactive
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndCascades) {
  GameObject* parent = GameObject::Create("p");
  parent->AddComponent<Recorder>("p");
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>("c");
  // The raw pointers dangle after the destroy; the handles turn null and can still be asked.
  engine::Ref<GameObject> parentRef(parent);
  engine::Ref<GameObject> childRef(child);
  HeadlessBackend::Step();
  g_calls.clear();

  GameObject::Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there until the end of the frame
  HeadlessBackend::Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(childRef.get(), nullptr);
  // Destroy was requested before the step, yet both objects still get a complete frame. The
  // teardown then finishes the parent's component, with OnDisable before OnDestroy, before it
  // reaches the child's.
  EXPECT_EQ(g_calls, (Calls{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "c.Update", "p.LateUpdate",
                            "c.LateUpdate", "p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
  GameObject* g = GameObject::Create("g");
  auto* r = g->AddComponent<Recorder>("r");
  engine::Ref<Recorder> ref(r);
  GameObject::Destroy(r);
  HeadlessBackend::Step();
  EXPECT_FALSE(ref);
  // The object outlives its component and must no longer list it.
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  GameObject* g = GameObject::Create("hidden");
  g->SetActive(false);
  auto* r = g->AddComponent<Recorder>();
  // The plain search misses the component because its object is inactive; passing true includes
  // such objects.
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(true), r);
}

TEST_F(Lifecycle, FindChildByNameAndComponentInParent) {
  GameObject* root = GameObject::Create("root");
  auto* r = root->AddComponent<Recorder>();
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", a);
  EXPECT_EQ(root->Find("a/b"), b);
  // A path is followed one level for each name, so the grandchild b is not found by its bare name
  // from the root.
  EXPECT_EQ(root->Find("b"), nullptr);
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), r);
}

TEST_F(Lifecycle, TemplateCopiesAreFreshTreesNamedLikeTheTemplate) {
  // The builder fills a root that is handed to it, and it runs again for each copy, which is why
  // the two Shadow children below differ.
  engine::Template t{"Fighter", true, [](GameObject& root) {
                       root.AddComponent<Recorder>("f");
                       GameObject::Create("Shadow", &root);
                     }};
  GameObject* a = engine::Templates::Instantiate(t);
  GameObject* b = engine::Templates::Instantiate(t);
  EXPECT_EQ(a->name(), "Fighter");
  EXPECT_NE(a, b);
  EXPECT_NE(a->Find("Shadow"), b->Find("Shadow"));
  // Awake runs once the whole tree is in place.
  EXPECT_EQ(g_calls, (Calls{"f.Awake", "f.OnEnable", "f.Awake", "f.OnEnable"}));
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  struct Thrower : engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before the recorder and of the same order, so its Update throws first and the
  // recorder's call shows that the loop carried on.
  GameObject::Create("t")->AddComponent<Thrower>();
  GameObject::Create("a")->AddComponent<Recorder>("a");
  HeadlessBackend::Step();
  EXPECT_TRUE(Logged("boom"));
  // Searches for the one entry, since the other calls of the frame do not matter here.
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "a.Update"), g_calls.end());
}

TEST_F(Lifecycle, QuitReachesLiveComponentsOnce) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  g_calls.clear();
  HeadlessBackend::Quit();
  // The repeated request must not bring a second callback.
  HeadlessBackend::Quit();
  EXPECT_EQ(g_calls, (Calls{"a.Quit"}));
}

TEST_F(Lifecycle, WorldTransformsFollowParentFlipAndScale) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({1, 2, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  // Half a turn about y mirrors x, as when a flat figure is turned to face the other way.
  parent->transform().SetLocalEulerAngles({0, 180, 0});
  GameObject* child = GameObject::Create("c", parent);
  child->transform().SetLocalPosition({1, 1, 0});
  auto p = child->transform().position();
  // Local (1, 1) is scaled to (2, 2), mirrored to (-2, 2) and moved by (1, 2), which gives (-1,
  // 4).
  EXPECT_NEAR(p.x, -1, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  child->transform().SetPosition({3, 0, 0});
  // The same steps backwards: (3, 0) less (1, 2) is (2, -2), mirrored (-2, -2), halved (-1, -1).
  EXPECT_NEAR(child->transform().localPosition().x, -1, 1e-5);
  EXPECT_NEAR(child->transform().localPosition().y, -1, 1e-5);
}

}  // namespace

namespace {

TEST(Affine, AFlatObjectStillInvertsInThePlane) {
  // A z scale of 0 makes the full matrix singular, so an ordinary inverse would divide by a
  // determinant of zero. In the plane (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to
  // (3, 6), and the inverse must lead back from there.
  engine::Affine flat = engine::Affine::TRS({3, 4, 0}, {0, 0, 90}, {2, 2, 0});
  engine::Vector3 p = flat.MultiplyPoint({1, 0, 0});
  engine::Vector3 back = flat.Inverse().MultiplyPoint(p);
  EXPECT_NEAR(back.x, 1, 1e-5);
  EXPECT_NEAR(back.y, 0, 1e-5);
}

}  // namespace
