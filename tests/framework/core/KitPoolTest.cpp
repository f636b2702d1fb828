/*
 * Exercises the object pool against the headless engine: copies are requested from templates,
 * given back, and requested again, and the tests look at which object comes out and where it sits
 * in the scene. Parked copies are children of the pool's own object, so its child count serves as
 * the measure of what the pool holds. Destruction shows only after the backend has stepped, so the
 * tests step before they check whether an object is gone.
 */
#include "framework/core/KitPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "framework/core/KitErrors.h"

using engine::GameObject;
using engine::HeadlessBackend;
using KIT::KitPool;

namespace {

// Tells the copies of two templates of one name apart.
struct Maker : engine::Component {
  // Written by the template's build callback, so it tells which template a copy was built from.
  std::string by;
};

// Each call makes a separate template object, even for a name used before. The callback captures
// the text by value, because it runs long after this function has returned.
KitPool::TemplateRef MakeTemplate(const std::string& name, const std::string& by = "first") {
  return std::make_shared<const engine::Template>(
      engine::Template{name, true, [by](GameObject& root) { root.AddComponent<Maker>()->by = by; }});
}

class Pools : public testing_support::RuntimeTest {
 protected:
  static bool Alive(const engine::Ref<GameObject>& object) { return object.alive(); }
  static GameObject& PoolObject() { return KitPool::Instance()->gameObject(); }
};

TEST_F(Pools, AnUnregisteredTemplateGivesFreshCopiesNamedExactlyLikeIt) {
  auto prefab = MakeTemplate("Arrow");
  GameObject* a = KitPool::Instantiate(prefab);
  GameObject* b = KitPool::Instantiate(prefab);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->name(), "Arrow");
  EXPECT_EQ(b->name(), "Arrow");
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_TRUE(a->activeInHierarchy());

  // A weak handle is taken before the copy is destroyed, since the raw pointer may not be used
  // afterwards to ask whether it still exists.
  engine::Ref<GameObject> gone(a);
  KitPool::Destroy(a);
  HeadlessBackend::Step();
  EXPECT_FALSE(Alive(gone));
  // Giving back null must pass without an error.
  KitPool::Destroy(nullptr);
}

TEST_F(Pools, AGivenBackCopyIsParkedAndReusedAsItWasLeft) {
  auto prefab = MakeTemplate("TextDamage");
  GameObject* made = KitPool::Instantiate(prefab);  // made before the pool existed
  KitPool::RegisterPool(prefab, 0);
  // The position is a mark: it is still there on reuse, which shows that the pool does not reset a
  // copy.
  made->transform().SetPosition({3, 4, 0});
  KitPool::Destroy(made);
  HeadlessBackend::Step();
  ASSERT_EQ(made->parent(), &PoolObject());
  EXPECT_FALSE(made->activeSelf());
  EXPECT_TRUE(PoolObject().keptAcrossLoads());

  GameObject* again = KitPool::Instantiate(prefab);
  EXPECT_EQ(again, made);
  EXPECT_TRUE(again->activeInHierarchy());
  // Reuse does not detach the copy; it is activated where it was parked, under the pool's object.
  EXPECT_EQ(again->parent(), &PoolObject());
  EXPECT_EQ(again->transform().position().x, 3);
  EXPECT_EQ(again->name(), "TextDamage");
}

TEST_F(Pools, TheFirstTemplateRegisteredUnderANameStays) {
  KitPool::RegisterPool(MakeTemplate("Effect", "first"), 0);
  KitPool::RegisterPool(MakeTemplate("Effect", "second"), 0);
  // A null template is accepted and ignored, even with a preload count.
  KitPool::RegisterPool(nullptr, 3);
  // The template passed here is the second one, yet the copy says "first": the pool is found by
  // name and builds from the template it was registered with.
  EXPECT_EQ(KitPool::Instantiate<Maker>(MakeTemplate("Effect", "second"))->by, "first");
}

TEST_F(Pools, PreloadedCopiesAreUsedBeforeNewOnesAreMade) {
  auto prefab = MakeTemplate("Box");
  KitPool::RegisterPool(prefab, 3);
  ASSERT_EQ(PoolObject().childCount(), 3);
  std::set<GameObject*> parked;
  for (int i = 0; i < 3; ++i) parked.insert(PoolObject().GetChild(i));

  std::set<GameObject*> taken;
  for (int i = 0; i < 3; ++i) taken.insert(KitPool::Instantiate(prefab));
  EXPECT_EQ(taken, parked);
  // All three preloaded copies are out by now, so the fourth request has to make a new one.
  EXPECT_EQ(parked.count(KitPool::Instantiate(prefab)), 0u);
}

TEST_F(Pools, BeyondTenThousandIdleCopiesAGivenBackCopyIsDestroyed) {
  auto prefab = MakeTemplate("Spark");
  // Made before the pool is registered, so it comes on top of the preloaded copies. Taken from the
  // full pool instead, it would free a place and simply be parked again.
  GameObject* extra = KitPool::Instantiate(prefab);
  KitPool::RegisterPool(prefab, KitPool::Pool::kMaxIdle);
  EXPECT_EQ(PoolObject().childCount(), 10000);
  engine::Ref<GameObject> extraRef(extra);
  KitPool::Destroy(extra);
  HeadlessBackend::Step();
  EXPECT_FALSE(Alive(extraRef));
  EXPECT_EQ(PoolObject().childCount(), 10000);
}

TEST_F(Pools, ACopyGivenBackTwiceIsParkedOnce) {
  auto prefab = MakeTemplate("Tooltip");
  KitPool::RegisterPool(prefab, 0);
  GameObject* copy = KitPool::Instantiate(prefab);
  KitPool::Destroy(copy);
  KitPool::Destroy(copy);
  EXPECT_TRUE(Logged("given back to its pool twice"));
  // Had the copy been parked twice, these two requests would both return it and two users would
  // share one object.
  GameObject* first = KitPool::Instantiate(prefab);
  GameObject* second = KitPool::Instantiate(prefab);
  EXPECT_EQ(first, copy);
  EXPECT_NE(second, copy);
}

TEST_F(Pools, ByPathAndByComponent) {
  engine::Templates::Register("PoolTest/Fighter", *MakeTemplate("Fighter", "path"));
  Maker* maker = KitPool::Instantiate<Maker>("PoolTest/Fighter");
  ASSERT_NE(maker, nullptr);
  EXPECT_EQ(maker->by, "path");
  EXPECT_EQ(maker->gameObject().name(), "Fighter");
  // A null template gives null, whereas a path with no template raises an error.
  EXPECT_EQ(KitPool::Instantiate<Maker>(KitPool::TemplateRef()), nullptr);
  EXPECT_THROW(KitPool::Instantiate("PoolTest/Missing"), KIT::NullReferenceError);

  GameObject* parent = GameObject::Create("parent");
  parent->transform().SetPosition({1, 1, 0});
  Maker* child = KitPool::Instantiate<Maker>(MakeTemplate("Fighter"), parent);
  EXPECT_EQ(child->gameObject().parent(), parent);
  // The copy keeps its world position at the origin when it is put under the parent at (1, 1, 0),
  // so its local x is 0 - 1 = -1.
  EXPECT_EQ(child->transform().localPosition().x, -1);
}

TEST_F(Pools, UnregisteringDestroysTheParkedCopiesAndLaterReturns) {
  auto prefab = MakeTemplate("Coin");
  KitPool::RegisterPool(prefab, 2);
  GameObject* inUse = KitPool::Instantiate(prefab);
  engine::Ref<GameObject> inUseRef(inUse);
  KitPool::UnRegisterPool(prefab);
  // Of the two preloaded copies one is in use and one is parked; after this step only the one in
  // use is left.
  HeadlessBackend::Step();
  // A reused copy stays under the pool's object while in use.
  EXPECT_EQ(PoolObject().childCount(), 1);
  ASSERT_TRUE(Alive(inUseRef));
  KitPool::SpawnToPool(prefab);  // no pool any more: nothing
  KitPool::Destroy(inUse);
  HeadlessBackend::Step();
  EXPECT_FALSE(Alive(inUseRef));
  EXPECT_EQ(PoolObject().childCount(), 0);
}

TEST_F(Pools, PoolsAndParkedCopiesSurviveTheSceneLoad) {
  engine::SceneManager::Register("PoolTest/Next", [] {});
  auto prefab = MakeTemplate("Chest");
  KitPool::RegisterPool(prefab, 1);
  KitPool::SpawnToPool(prefab);
  engine::SceneManager::LoadSceneAsync("PoolTest/Next");
  HeadlessBackend::Step();
  // One copy from the preload and one from the explicit spawn, both still there after the load.
  EXPECT_EQ(PoolObject().childCount(), 2);
  GameObject* reused = KitPool::Instantiate(prefab);
  EXPECT_EQ(reused->parent(), &PoolObject());

  // With this switch on, the next load empties the pool's object, including the reused copy that
  // is still in use beneath it.
  KitPool::Instance()->releaseOnLoadScene = true;
  engine::SceneManager::LoadSceneAsync("PoolTest/Next");
  HeadlessBackend::Step();
  HeadlessBackend::Step();
  EXPECT_EQ(PoolObject().childCount(), 0);
  GameObject* fresh = KitPool::Instantiate(prefab);  // no pool any more
  // A parent of null marks a copy made without a pool, as in the unregistered case.
  EXPECT_EQ(fresh->parent(), nullptr);
}

}  // namespace
