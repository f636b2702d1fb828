#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using engine::Affine;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The world values worked out afresh from the chain of local values.
Affine ChainMatrix(const Transform& t) {
  const Affine local = t.localMatrix();
  return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}
Vector3 ChainScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(ChainScale(*t.parent()), t.localScale()) : t.localScale();
}

// Bit for bit, as the game's numbers are.
std::vector<std::uint32_t> Bits(const Affine& a) {
  std::vector<std::uint32_t> out;
  for (const auto& row : a.m) {
    for (float v : row) out.push_back(std::bit_cast<std::uint32_t>(v));
  }
  return out;
}
std::vector<std::uint32_t> Bits(Vector3 v) {
  return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y), std::bit_cast<std::uint32_t>(v.z)};
}

class TransformWorld : public testing_support::RuntimeTest {
 protected:
  float Next(float low, float high) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return low + static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * (high - low);
  }
  int Pick(std::size_t count) { return static_cast<int>(Next(0, static_cast<float>(count) - 0.001f)); }

 private:
  std::uint32_t seed_ = 3;
};

TEST_F(TransformWorld, FollowsEveryChangeUpTheChain) {
  // A small tree read after every change, so that each reading can only be
  // right if what was read before has been let go where it no longer holds.
  std::vector<GameObject*> objects;
  for (int i = 0; i < 8; ++i) {
    GameObject* parent = i == 0 ? nullptr : objects[static_cast<std::size_t>(Pick(objects.size()))];
    objects.push_back(GameObject::Create(std::string("t").append(std::to_string(i)), parent));
  }
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    GameObject* g = objects[static_cast<std::size_t>(Pick(objects.size()))];
    Transform& t = g->transform();
    switch (Pick(6)) {
      case 0: t.SetLocalPosition({Next(-3, 3), Next(-3, 3), Next(-1, 1)}); break;
      case 1: t.SetLocalEulerAngles({0, Next(-30, 30) * (round % 2), Next(-180, 180)}); break;
      case 2: t.SetLocalScale({Next(0.5f, 2), Next(-2, -0.5f) * (round % 3 == 0 ? -1 : 1), 1}); break;
      case 3: t.SetPosition({Next(-5, 5), Next(-5, 5), 0}); break;
      case 4: t.SetEulerAngles({0, 0, Next(-90, 90)}); break;
      case 5: {
        // Possibly under a descendant: that move is refused and changes nothing.
        GameObject* to = round % 5 == 0 ? nullptr : objects[static_cast<std::size_t>(Pick(objects.size()))];
        if (to != g) g->SetParent(to, round % 2 == 0);
        break;
      }
    }
    for (GameObject* o : objects) {
      const Transform& ot = o->transform();
      ASSERT_EQ(Bits(ot.localToWorldMatrix()), Bits(ChainMatrix(ot))) << o->name();
      ASSERT_EQ(Bits(ot.lossyScale()), Bits(ChainScale(ot))) << o->name();
      const Vector3 expected = ot.parent() ? ChainMatrix(*ot.parent()).MultiplyPoint(ot.localPosition()) : ot.localPosition();
      ASSERT_EQ(Bits(ot.position()), Bits(expected)) << o->name();
    }
  }
}

TEST_F(TransformWorld, AChildMovedUnderAFreshParentFollowsIt) {
  GameObject* child = GameObject::Create("child");
  child->transform().SetLocalPosition({1, 0, 0});
  for (int i = 0; i < 5; ++i) {
    // Each parent dies before the next is made, so a new one may well take
    // the old one's place in memory.
    GameObject* parent = GameObject::Create("parent" + std::to_string(i));
    parent->transform().SetLocalPosition({static_cast<float>(10 * i), 0, 0});
    child->SetParent(parent, false);
    EXPECT_EQ(child->transform().TransformPoint({0, 1, 0}), Vector3(static_cast<float>(10 * i + 1), 1, 0));
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->transform().TransformPoint({0, 1, 0}), Vector3(1, 1, 0));
    GameObject::Destroy(parent);
    engine::Runtime::Current().Step(0.016f);
  }
}

}  // namespace
