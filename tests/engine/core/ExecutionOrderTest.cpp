// Components of a lower execution order take each step of their life first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::HeadlessBackend;
using Calls = std::vector<std::string>;

namespace {

// Entries of the form tag.Step, in the order the runtime made the calls.
Calls g_calls;

// The order is a template argument, so each value makes a class of its own. Lower numbers go
// first.
template <int Order>
struct Ordered : engine::Component {
  std::string tag;
  explicit Ordered(std::string t) : tag(std::move(t)) {}
  int executionOrder() const override { return Order; }
  void Awake() override { g_calls.push_back(tag + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
};
using Early = Ordered<-10000>;
using Plain = Ordered<0>;
using Late = Ordered<5>;

class ExecutionOrder : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_calls.clear();
  }
  // The calls of `step` (one of Awake, OnEnable, ...), in order.
  static Calls Of(const std::string& step) {
    Calls out;
    for (const auto& c : g_calls) {
      // The dot keeps Update from matching FixedUpdate and LateUpdate as well. From plain1.Update
      // the tag plain1 is kept.
      if (c.ends_with("." + step)) out.push_back(c.substr(0, c.find('.')));
    }
    return out;
  }
};

TEST_F(ExecutionOrder, ATreeAttachedAtOnceWakesAndEnablesByOrder) {
  // A detached tree does not wake while it is being filled, so Attach sees all four components
  // together and can sort them.
  auto root = GameObject::CreateDetached("root");
  root->AddComponent<Plain>("plain1");
  root->AddComponent<Late>("late");
  GameObject* child = GameObject::Create("child", root.get());
  child->AddComponent<Early>("early");
  child->AddComponent<Plain>("plain2");
  GameObject::Attach(std::move(root));
  // A component gets Awake and OnEnable back to back before the next one wakes. Components of
  // equal order keep the order of the tree, parent before child, as plain1 and plain2 show.
  EXPECT_EQ(g_calls, (Calls{"early.Awake", "early.OnEnable", "plain1.Awake", "plain1.OnEnable", "plain2.Awake",
                            "plain2.OnEnable", "late.Awake", "late.OnEnable"}));
  g_calls.clear();
  // 0.02 seconds is long enough for a physics step, without which FixedUpdate would be missing
  // from the calls.
  HeadlessBackend::Step(0.02f);
  const Calls byOrder{"early", "plain1", "plain2", "late"};
  for (const char* step : {"Start", "FixedUpdate", "Update", "LateUpdate"}) EXPECT_EQ(Of(step), byOrder) << step;
}

TEST_F(ExecutionOrder, FrameStepsFollowTheOrderWhateverWasMadeFirst) {
  GameObject::Create("a")->AddComponent<Late>("late");
  GameObject::Create("b")->AddComponent<Plain>("plain1");
  // Lets the first two components start, so that the second frame has just the two newer ones left
  // to start.
  HeadlessBackend::Step();
  GameObject::Create("c")->AddComponent<Early>("early");
  GameObject::Create("d")->AddComponent<Plain>("plain2");
  g_calls.clear();
  HeadlessBackend::Step();
  EXPECT_EQ(Of("Start"), (Calls{"early", "plain2"}));
  // early was created third yet runs first, and plain2 joins behind plain1, which has the same
  // order but is older.
  EXPECT_EQ(Of("Update"), (Calls{"early", "plain1", "plain2", "late"}));
}

TEST_F(ExecutionOrder, AnObjectActivatedLaterWakesItsEarlyComponentsFirst) {
  GameObject* g = GameObject::Create("g");
  // Switched off before anything is added, so AddComponent leaves Awake and OnEnable until later.
  // The inner object is active itself and held back by its parent.
  g->SetActive(false);
  g->AddComponent<Plain>("plain");
  GameObject::Create("inner", g)->AddComponent<Early>("early");
  EXPECT_TRUE(g_calls.empty());
  g->SetActive(true);
  EXPECT_EQ(Of("OnEnable"), (Calls{"early", "plain"}));
}

}  // namespace
