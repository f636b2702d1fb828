#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestSupport.h"
#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Time.h"

using engine::Collider2D;
using engine::HeadlessBackend;
using namespace physics_test;

namespace {

class TriggerOrder : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Heard().clear();
  }
  float Next(float range) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * range;
  }
  // What one step should report, worked out pair by pair over the colliders
  // in the order they joined the world; `touching` carries over between steps.
  Lines Expected(const std::vector<Collider2D*>& joined, std::set<std::pair<Collider2D*, Collider2D*>>& touching) {
    // A collider sent to NaN touches nothing, though the shape test alone
    // could find a box at NaN touching a circle.
    auto placed = [](Collider2D* c) {
      const engine::Bounds2D b = c->WorldShape().bounds();
      return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
    };
    std::vector<std::pair<Collider2D*, Collider2D*>> now;
    for (std::size_t i = 0; i < joined.size(); ++i) {
      for (std::size_t j = i + 1; j < joined.size(); ++j) {
        if (placed(joined[i]) && placed(joined[j]) &&
            engine::Shape2D::Overlap(joined[i]->WorldShape(), joined[j]->WorldShape())) {
          now.emplace_back(joined[i], joined[j]);
        }
      }
    }
    Lines enters, stays, exits;
    auto both = [](Lines& out, const char* what, Collider2D* a, Collider2D* b) {
      out.push_back(a->name() + " " + what + " " + b->name());
      out.push_back(b->name() + " " + what + " " + a->name());
    };
    for (const auto& [a, b] : now) {
      if (touching.count({a, b})) {
        both(stays, "stay", a, b);
      } else {
        both(enters, "enter", a, b);
      }
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
      for (std::size_t j = i + 1; j < joined.size(); ++j) {
        const std::pair pair(joined[i], joined[j]);
        if (touching.count(pair) && std::find(now.begin(), now.end(), pair) == now.end()) {
          both(exits, "exit", pair.first, pair.second);
        }
      }
    }
    touching = {now.begin(), now.end()};
    Lines all = enters;
    all.insert(all.end(), stays.begin(), stays.end());
    all.insert(all.end(), exits.begin(), exits.end());
    return all;
  }

 private:
  std::uint32_t seed_ = 11;
};

TEST_F(TriggerOrder, AWanderingCrowdHearsItsContactsInJoinOrderStepAfterStep) {
  // Circles and boxes wander in a small area; now and then one leaves the
  // world and joins again (so it joins last), or is sent to NaN and back.
  std::vector<Collider2D*> crowd;
  for (int i = 0; i < 40; ++i) {
    const std::string name = std::string("o").append(std::to_string(i));
    const engine::Vector2 at{Next(4), Next(4)};
    if (i % 3) {
      crowd.push_back(Circle(name, at, 0.1f + Next(0.5f)));
    } else {
      crowd.push_back(Box(name, at, {0.2f + Next(0.8f), 0.2f + Next(0.8f)}));
    }
  }
  std::vector<Collider2D*> joined = crowd;
  std::set<std::pair<Collider2D*, Collider2D*>> touching;
  int reported = 0;
  for (int step = 0; step < 120; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (Collider2D* c : crowd) {
      engine::Vector3 p = c->transform().position();
      if (std::isnan(p.x)) p = {Next(4), Next(4)};
      p.x = std::clamp(p.x + Next(0.3f) - 0.15f, 0.0f, 4.0f);
      p.y = std::clamp(p.y + Next(0.3f) - 0.15f, 0.0f, 4.0f);
      if (Next(1) < 0.01f) p.x = std::nanf("");
      c->transform().SetPosition(p);
    }
    if (step % 7 == 3) {
      Collider2D* c = crowd[static_cast<std::size_t>(Next(static_cast<float>(crowd.size())))];
      // Its partners hear the exit now, outside the step.
      c->SetEnabled(false);
      std::erase(joined, c);
      std::erase_if(touching, [c](const auto& pair) { return pair.first == c || pair.second == c; });
      c->SetEnabled(true);
      joined.push_back(c);
    }
    const Lines expected = Expected(joined, touching);
    Heard().clear();
    HeadlessBackend::Step(engine::Time::fixedDeltaTime());
    ASSERT_EQ(Heard(), expected);
    reported += static_cast<int>(expected.size());
  }
  EXPECT_GT(reported, 1000);
}

}  // namespace
