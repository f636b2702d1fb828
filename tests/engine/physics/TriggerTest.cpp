/*
 * Tests when trigger callbacks fire, who hears them and in what order. Each test places circles or
 * boxes that carry a TriggerRecorder, advances the headless backend by fixed time steps and
 * compares the shared Heard() list with the lines it expects. Within a physics step enters are
 * reported before stays, but a collider that is disabled or deactivated gives its partner the exit
 * at once, outside or inside the step. Several tests add a second component whose enter callback
 * destroys, disables, creates or throws, to see how the rest of the step copes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"
#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::HeadlessBackend;
using namespace physics_test;

namespace {

class Triggers : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The list is a static that outlives each test, so lines from the test before would otherwise
    // remain.
    Heard().clear();
  }
  // One frame of exactly one physics step; returns what was heard in it.
  Lines StepOnce() {
    // Also drops exits that were heard between steps, so a test that cares about those must read
    // Heard() before calling this.
    Heard().clear();
    HeadlessBackend::Step(engine::Time::fixedDeltaTime());
    return Heard();
  }
};

// Calls `fn` with the other collider when its object hears an enter.
struct OnEnter : engine::Component {
  // Must be set before the first enter arrives, as calling an empty std::function throws.
  std::function<void(engine::Collider2D&)> fn;
  void OnTriggerEnter2D(engine::Collider2D& other) override { fn(other); }
};

TEST_F(Triggers, EnterOnTheFirstStepStayWhileOverlappingExitOnTheStepTheyPart) {
  Circle("a", {0, 0}, 0.5f);
  engine::CircleCollider2D* b = Circle("b", {3, 0}, 0.5f);
  struct Frame {
    float bx;
    Lines heard;
  };
  // The two radii add up to 1, so the pair touches while b is within 1 of the origin: 0.9 touches,
  // 1.5 does not. Rows run in order on the same world, and each result depends on the row before:
  // -0.9 is a stay only because 0.0 already touched.
  const Frame frames[] = {
      {3.0f, {}},
      {1.5f, {}},
      {0.9f, {"a enter b", "b enter a"}},
      {0.5f, {"a stay b", "b stay a"}},
      {0.0f, {"a stay b", "b stay a"}},
      {-0.9f, {"a stay b", "b stay a"}},
      {-1.5f, {"a exit b", "b exit a"}},
      {-3.0f, {}},
      {0.2f, {"a enter b", "b enter a"}},  // straight in from afar
      {5.0f, {"a exit b", "b exit a"}},    // straight out
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE("b at x = " + std::to_string(f.bx));
    b->transform().SetPosition({f.bx, 0});
    EXPECT_EQ(StepOnce(), f.heard);
  }
}

TEST_F(Triggers, EveryPhysicsStepOfALongFrameCounts) {
  Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  // Three steps run inside this one frame: the first gives the enter, the other two a stay each.
  HeadlessBackend::Step(3 * engine::Time::fixedDeltaTime());
  EXPECT_EQ(Heard(), (Lines{"a enter b", "b enter a", "a stay b", "b stay a", "a stay b", "b stay a"}));
}

TEST_F(Triggers, NothingWhileTheTimeScaleIsZero) {
  Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  engine::Time::SetTimeScale(0);
  HeadlessBackend::StepFrames(10);
  EXPECT_TRUE(Heard().empty());
  engine::Time::SetTimeScale(1);
  // An enter and not a stay: the ten frames at scale zero recorded no contact either.
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "b enter a"}));
}

TEST_F(Triggers, TriggersFollowFixedUpdateAndThePhysicsStepHooks) {
  struct Fixed : engine::Component {
    void FixedUpdate() override { Heard().push_back("fixed update"); }
  };
  Circle("a", {0, 0}, 0.5f)->gameObject().AddComponent<Fixed>();
  engine::CircleCollider2D* b = Circle("b", {3, 0}, 0.5f);
  HeadlessBackend::Step();  // starts everything; the world already exists
  // Added after the world was made, as the tween manager's pass may be.
  engine::Runtime::Current().AddFrameHook(engine::FramePhase::PhysicsStep, [b] {
    Heard().push_back("physics hook");
    b->transform().SetPosition({0.5f, 0});
  });
  // b starts 3 away, out of reach, and only the hook brings it to 0.5. An enter in this same step
  // shows that contacts are worked out after the hook has run.
  EXPECT_EQ(StepOnce(), (Lines{"fixed update", "physics hook", "a enter b", "b enter a"}));
}

TEST_F(Triggers, OnlyLiveComponentsHear) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  // Only the recorder goes off. The collider stays in the world, which is why b still hears a.
  a->GetComponent<TriggerRecorder>()->SetEnabled(false);
  EXPECT_EQ(StepOnce(), (Lines{"b enter a"}));
}

TEST_F(Triggers, CollidersOfOneObjectNeverTouchEachOther) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  a->gameObject().AddComponent<engine::BoxCollider2D>();
  EXPECT_TRUE(StepOnce().empty());
}

TEST_F(Triggers, APairNeedsATrigger) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  engine::CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f);
  a->isTrigger = false;
  b->isTrigger = false;
  EXPECT_TRUE(StepOnce().empty());
  // One trigger is enough for both sides to hear, including a, which is not one. The overlap so
  // far did not count as contact, so it begins with an enter.
  b->isTrigger = true;
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "b enter a"}));
}

// Each way a collider can leave the world while it touches another.
struct Leaving {
  const char* name;
  std::function<void(engine::CircleCollider2D& b)> leave;
  bool atOnce;  // false: at the deferred destroy at the end of the frame, so
                // the pair still touches in that frame's physics step
};

class TriggerLeaving : public Triggers, public testing::WithParamInterface<Leaving> {};

TEST_P(TriggerLeaving, TheOtherSideHearsTheExitAndTheLeavingSideNothing) {
  Circle("a", {0, 0}, 0.5f);
  GameObject* holder = GameObject::Create("holder");
  // b sits under a holder so that the ways that act on its parent have something to switch off or
  // destroy. The holder has no collider or recorder of its own.
  engine::CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f, holder);
  ASSERT_EQ(StepOnce(), (Lines{"a enter b", "b enter a"}));
  Heard().clear();
  // Called between steps, so whatever is in the list right afterwards came from the call itself.
  GetParam().leave(*b);
  EXPECT_EQ(Heard(), GetParam().atOnce ? Lines{"a exit b"} : Lines{});
  // StepOnce would clear the list here and lose the exit that the immediate ways have already
  // produced.
  HeadlessBackend::Step(engine::Time::fixedDeltaTime());
  const Lines frame = GetParam().atOnce ? Lines{"a exit b"} : Lines{"a stay b", "b stay a", "a exit b"};
  EXPECT_EQ(Heard(), frame);
  // The contact must be forgotten, not reported as an exit a second time.
  EXPECT_TRUE(StepOnce().empty());
}

// The last argument turns each name into a suffix of the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaving,
    testing::Values(
        Leaving{"ColliderDisabled", [](engine::CircleCollider2D& b) { b.SetEnabled(false); }, true},
        Leaving{"ObjectDeactivated", [](engine::CircleCollider2D& b) { b.gameObject().SetActive(false); }, true},
        Leaving{"ParentDeactivated",
                [](engine::CircleCollider2D& b) { b.gameObject().parent()->SetActive(false); }, true},
        Leaving{"ObjectDestroyed", [](engine::CircleCollider2D& b) { GameObject::Destroy(&b.gameObject()); },
                false},
        Leaving{"ColliderDestroyed", [](engine::CircleCollider2D& b) { GameObject::Destroy(&b); }, false},
        Leaving{"ParentDestroyed",
                [](engine::CircleCollider2D& b) { GameObject::Destroy(b.gameObject().parent()); }, false}),
    [](const testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

TEST_F(Triggers, AColliderEnabledAgainEntersAgain) {
  Circle("a", {0, 0}, 0.5f);
  engine::CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f);
  StepOnce();
  // a hears its exit during this call, and StepOnce then clears it, which is why the next line
  // expects nothing.
  b->SetEnabled(false);
  EXPECT_TRUE(StepOnce().empty());
  b->SetEnabled(true);
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "b enter a"}));
}

TEST_F(Triggers, ACallbackThatDestroysTheOtherObjectGetsItsExitAtTheEndOfTheFrame) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  engine::CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f);
  // Turns false once the object is gone, which lets the test see the destroy without touching a
  // dangling pointer.
  engine::Ref<GameObject> bObject(&b->gameObject());
  a->gameObject().AddComponent<OnEnter>()->fn = [](engine::Collider2D& other) {
    GameObject::Destroy(&other.gameObject());
  };
  // b is still there for the rest of the frame, so it hears its enter too.
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "b enter a", "a exit b"}));
  EXPECT_FALSE(bObject);
  EXPECT_TRUE(StepOnce().empty());
}

TEST_F(Triggers, ACallbackThatDeactivatesTheOtherEndsItsContactsAtOnce) {
  // The pool's release: the arrow's object is switched off inside the hit.
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  Circle("c", {0, 0.6f}, 0.5f);  // touches a and b
  a->gameObject().AddComponent<OnEnter>()->fn = [](engine::Collider2D& other) {
    if (other.name() == "b") other.gameObject().SetActive(false);
  };
  a->gameObject().AddComponent<TriggerRecorder>();  // hears no enter of b after b has gone
  // a's components hear in the order they were added. The first recorder hears b enter, then
  // OnEnter switches b off and both recorders hear the exit. The second recorder gets no enter for
  // b, b itself hears nothing, and the b and c pair is dropped although the two overlap.
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "a exit b", "a exit b", "a enter c", "a enter c", "c enter a"}));
  EXPECT_EQ(StepOnce(), (Lines{"a stay c", "a stay c", "c stay a"}));
}

TEST_F(Triggers, AColliderThatLeavesInsideItsOwnEnterLeavesTheOtherSideUntold) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  // The recorder was added before this component, so it has written its line by the time a goes
  // off. b was never told of the enter, so it gets no exit either.
  a->gameObject().AddComponent<OnEnter>()->fn = [a](engine::Collider2D&) { a->SetEnabled(false); };
  EXPECT_EQ(StepOnce(), (Lines{"a enter b"}));
  EXPECT_TRUE(StepOnce().empty());
}

TEST_F(Triggers, AColliderMadeInsideACallbackCountsFromTheNextStep) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  a->gameObject().AddComponent<OnEnter>()->fn = [](engine::Collider2D& other) {
    // The name check matters in the second step, when c itself enters a: without it another circle
    // would be made.
    if (other.name() == "b") Circle("c", {0, 0}, 0.5f);
  };
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "b enter a"}));
  // The new pairs come first, as enters precede stays even for a pair that joined earlier.
  EXPECT_EQ(StepOnce(), (Lines{"a enter c", "c enter a", "b enter c", "c enter b", "a stay b", "b stay a"}));
}

TEST_F(Triggers, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
  engine::CircleCollider2D* a = Circle("a", {0, 0}, 0.5f);
  Circle("b", {0.5f, 0}, 0.5f);
  a->gameObject().AddComponent<OnEnter>()->fn = [](engine::Collider2D&) { throw std::runtime_error("boom"); };
  a->gameObject().AddComponent<TriggerRecorder>();  // after the thrower
  // a appears twice because it has a recorder on each side of the thrower. The second one and b
  // are both still called.
  EXPECT_EQ(StepOnce(), (Lines{"a enter b", "a enter b", "b enter a"}));
  EXPECT_TRUE(Logged("boom"));
}

TEST_F(Triggers, AnObjectSentToNaNTouchesNothing) {
  Circle("a", {0, 0}, 0.5f);
  engine::CircleCollider2D* b = Circle("b", {0.5f, 0}, 0.5f);
  StepOnce();
  b->transform().SetPosition({std::nanf(""), 0});
  // The object stays in the world, so unlike a collider that leaves, b hears its own exit too.
  EXPECT_EQ(StepOnce(), (Lines{"a exit b", "b exit a"}));
}

TEST_F(Triggers, EveryOverlapOfACrowdIsFoundInAWideAndATallArea) {
  for (const engine::Vector2 area : {engine::Vector2{12, 3}, engine::Vector2{3, 12}}) {
    SCOPED_TRACE("area " + std::to_string(area.x) + " x " + std::to_string(area.y));
    // Without this the second area would also hold the first crowd, under the same names.
    engine::Runtime::Reset();
    std::uint32_t seed = 7;
    auto next = [&seed](float range) {
      // A fixed seed gives the same crowd on every run. The unsigned product wraps by design, and
      // the upper 24 bits divided by 2^24 give a fraction from 0 up to but not including 1.
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * range;
    };
    std::vector<engine::Collider2D*> crowd;
    for (int i = 0; i < 60; ++i) {
      const std::string name = std::string("o").append(std::to_string(i));
      // Braced lists are evaluated left to right, so x always takes the earlier number.
      const engine::Vector2 at{next(area.x), next(area.y)};
      if (i % 2) {
        crowd.push_back(Circle(name, at, 0.1f + next(0.4f)));
      } else {
        crowd.push_back(Box(name, at, {0.2f + next(0.8f), 0.2f + next(0.8f)}));
      }
    }
    // The reference answer: every ordered pair is tested by brute force, so each contact gives two
    // lines, one per side.
    std::set<std::string> expected;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
      for (std::size_t j = 0; j < crowd.size(); ++j) {
        if (i != j && engine::Shape2D::Overlap(crowd[i]->WorldShape(), crowd[j]->WorldShape())) {
          expected.insert(crowd[i]->name() + " enter " + crowd[j]->name());
        }
      }
    }
    // Guards against a crowd so sparse that the comparison would prove little.
    ASSERT_GT(expected.size(), 20u);
    const Lines heard = StepOnce();
    EXPECT_EQ(std::set<std::string>(heard.begin(), heard.end()), expected);
    // The set above hides repeats, so the count is what catches a contact reported twice.
    EXPECT_EQ(heard.size(), expected.size());
  }
}

}  // namespace
