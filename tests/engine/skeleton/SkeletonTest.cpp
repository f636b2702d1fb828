/*
 * Checks posing and drawing of a skeleton built from the shared test data. Bone positions and draw
 * items are taken through a root transform and compared with positions worked out by hand. The
 * skin tests follow which sprites are shown as skins are combined, swapped and dropped, and the
 * animation tests advance an animation state, apply it to the skeleton and then read the slots or
 * bones. Each step matters in that order, since the checks look at the skeleton and not at the
 * animation state.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSkeleton.h"
#include "engine/skeleton/AnimationState.h"

namespace {

using engine::Affine;
using engine::Skeleton;
using engine::SkeletonDrawItem;
using engine::Vector3;
using skeleton_test::LogCapture;
using skeleton_test::TestData;

// Without a root the items come out in skeleton space.
std::vector<SkeletonDrawItem> Draw(const Skeleton& skeleton, const Affine& root = {}) {
  std::vector<SkeletonDrawItem> items;
  skeleton.CollectDrawItems(root, items);
  return items;
}

// The sprite paths in draw order; a slot that shows nothing adds no entry, so a comparison also
// proves what is hidden.
std::vector<std::string> Sprites(const Skeleton& skeleton) {
  std::vector<std::string> out;
  for (const auto& item : Draw(skeleton)) out.push_back(*item.sprite);
  return out;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A root transform with the same mapping written as plain arithmetic, so that the matrix code is
// not checked against itself.
struct RootCase {
  const char* name;
  Affine root;
  // Where the skeleton-space point (x, y) lands.
  Vector3 (*place)(float x, float y);
};

// Scale applies first, then rotation, then translation, and a half turn about y negates x. In the
// flipped, scaled and moved case the point (1.5, 1) becomes (0.375, 0.25), then (-0.375, 0.25),
// then (0.625, 2.25). In the last case the scales of parent and child multiply to 3 * 0.5 = 1.5,
// and only the parent's offset of 1 is added.
const RootCase kRoots[] = {
    {"identity", Affine{}, [](float x, float y) { return Vector3{x, y, 0}; }},
    {"moved", Affine::TRS({2, -3, 0}, {}, {1, 1, 1}), [](float x, float y) { return Vector3{2 + x, -3 + y, 0}; }},
    {"flipped", Affine::TRS({}, {0, 180, 0}, {1, 1, 1}), [](float x, float y) { return Vector3{-x, y, 0}; }},
    {"scaled", Affine::TRS({}, {}, {0.5f, 0.5f, 0.5f}), [](float x, float y) { return Vector3{0.5f * x, 0.5f * y, 0}; }},
    {"flipped, scaled and moved", Affine::TRS({1, 2, 0}, {0, 180, 0}, {0.25f, 0.25f, 0.25f}),
     [](float x, float y) { return Vector3{1 - 0.25f * x, 2 + 0.25f * y, 0}; }},
    {"mirrored by a negative scale", Affine::TRS({}, {}, {-2, 2, 1}),
     [](float x, float y) { return Vector3{-2 * x, 2 * y, 0}; }},
    {"flipped under a scaled parent", Affine::TRS({0, 1, 0}, {}, {3, 3, 3}) * Affine::TRS({}, {0, 180, 0}, {0.5f, 0.5f, 0.5f}),
     [](float x, float y) { return Vector3{-1.5f * x, 1 + 1.5f * y, 0}; }},
};

class BoneWorldPositionTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(BoneWorldPositionTest, FollowsTheBoneChainAndTheRootTransform) {
  const RootCase& c = GetParam();
  Skeleton skeleton(TestData());
  // Setup pose: Bullet at 1.5, 1 in skeleton space.
  ExpectNear(*skeleton.BoneWorldPosition("Bullet", c.root), c.place(1.5f, 1));
  // A turned, stretched body carries its children: arm origin (0.5, 0) -> (0, 2),
  // Bullet (1.5, 0) in body space -> (0, 4).
  auto* body = skeleton.FindBone("body");
  // Body stretches along its own x before it turns: Bullet at (1.5, 0) goes to (3, 0), then (0,
  // 3), and body's own y of 1 makes it (0, 4).
  body->rotation = 90;
  body->scaleX = 2;
  // The bone's fields were set by hand, so the world transforms are brought up to date before
  // positions are read again.
  skeleton.UpdateWorldTransform();
  ExpectNear(*skeleton.BoneWorldPosition("arm", c.root), c.place(0, 2));
  ExpectNear(*skeleton.BoneWorldPosition("Bullet", c.root), c.place(0, 4));
  // An unknown bone gives an empty result, not the position of the root.
  EXPECT_FALSE(skeleton.BoneWorldPosition("Tail", c.root));
}

INSTANTIATE_TEST_SUITE_P(Roots, BoneWorldPositionTest, ::testing::ValuesIn(kRoots),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // "flipped, scaled and moved" becomes "flipped__scaled_and_moved".
                           std::string n = info.param.name;
                           for (char& ch : n) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

TEST(SkeletonDrawTest, ItemsComeInSlotOrderWithTheAttachmentPlacedOnItsBone) {
  Skeleton skeleton(TestData());
  const Affine root = Affine::TRS({10, 0, 0}, {0, 180, 0}, {1, 1, 1});
  auto items = Draw(skeleton, root);
  ASSERT_EQ(items.size(), 2u);  // no sword without its skin, the flash is hidden
  EXPECT_EQ(*items[0].sprite, "Test/body");
  EXPECT_EQ(items[0].slot->Data().name, "body");
  EXPECT_EQ(*items[1].sprite, "Test/arm");
  // The arm sprite: 2 x 1, centred 0.5 along the arm and turned 90 degrees;
  // the arm's origin is at (0.5, 1). Corner (0.5, 0.5) of the unit square:
  // (1, 0.5) -> turned (-0.5, 1) -> (0, 1) on the arm -> (0.5, 2) -> flipped about x 10.
  ExpectNear(items[1].world.MultiplyPoint({0.5f, 0.5f, 0}), {9.5f, 2, 0});
  // The sprite's centre is 0.5 along the arm, at (1, 1) in skeleton space, and the flip about x 10
  // takes it to 10 - 1 = 9.
  ExpectNear(items[1].world.MultiplyPoint({0, 0, 0}), {9, 1, 0});
}

TEST(SkeletonDrawTest, TheSkeletonColourMultipliesEverySlotColour) {
  Skeleton skeleton(TestData());
  skeleton.SetAlpha(0.5f);
  auto items = Draw(skeleton);
  // The body slot names no colour and so counts as opaque white, leaving the skeleton's alpha
  // alone.
  EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
  // arm slot colour ff8040cc
  EXPECT_FLOAT_EQ(items[1].color.r, 1);
  EXPECT_NEAR(items[1].color.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(items[1].color.b, 64 / 255.0f, 1e-6f);
  EXPECT_NEAR(items[1].color.a, 0.5f * 204 / 255.0f, 1e-6f);
  // SetColor replaces the alpha set before as well, so body is opaque again below.
  skeleton.SetColor({0.5f, 1, 1, 1});
  EXPECT_FLOAT_EQ(Draw(skeleton)[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(Draw(skeleton)[0].color.a, 1);
}

// Both skins have a "body" attachment for the body slot, so the one added last decides it. Only
// "armed" has the sword, which therefore shows in either order.
TEST(SkeletonSkinTest, CombinedSkinsShowTheAttachmentsOfBothTheLaterWinning) {
  Skeleton skeleton(TestData());
  auto combined = std::make_shared<engine::Skin>("Skin");
  combined->AddSkin(*skeleton.Data().FindSkin("red"));
  combined->AddSkin(*skeleton.Data().FindSkin("armed"));
  skeleton.SetSkin(combined);
  // The weapon slot was empty under the default skin, so the sword appears only once the slots
  // take their setup attachments again.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body_plated", "Test/arm", "Test/sword"}));

  auto reversed = std::make_shared<engine::Skin>("Skin");
  reversed->AddSkin(*skeleton.Data().FindSkin("armed"));
  reversed->AddSkin(*skeleton.Data().FindSkin("red"));
  skeleton.SetSkin(reversed);
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body_red", "Test/arm", "Test/sword"}));
}

TEST(SkeletonSkinTest, SettingASkinSwapsTheShownAttachmentsAndFallsBackToTheDefault) {
  Skeleton skeleton(TestData());
  ASSERT_TRUE(skeleton.SetSkin("red"));
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body_red", "Test/arm"}));
  ASSERT_TRUE(skeleton.SetSkin("armed"));  // the sword stays hidden until the setup pose
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body_plated", "Test/arm"}));
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body_plated", "Test/arm", "Test/sword"}));
  // The typed empty pointer picks the overload that takes a skin, not the one that takes a name.
  // The default skin has no sword, so the weapon slot empties too.
  skeleton.SetSkin(std::shared_ptr<const engine::Skin>{});
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body", "Test/arm"}));
}

TEST(SkeletonSkinTest, AMissingSkinIsLoggedAndChangesNothing) {
  LogCapture log;
  Skeleton skeleton(TestData());
  skeleton.SetSkin("red");
  EXPECT_FALSE(skeleton.SetSkin("gold"));
  EXPECT_NE(log.errors.find("\"gold\""), std::string::npos);
  // The failed call leaves the earlier skin in place instead of falling back to the default.
  EXPECT_EQ(skeleton.GetSkin()->Name(), "red");
}

TEST(SkeletonSkinTest, AReplacedCombinedSkinLeavesNoSlotOnItsAttachments) {
  Skeleton skeleton(TestData());
  {
    // The inner scope drops the test's own reference, leaving the skeleton to keep the combined
    // skin alive.
    auto temporary = std::make_shared<engine::Skin>("Skin");
    temporary->AddSkin(*skeleton.Data().FindSkin("armed"));
    skeleton.SetSkin(temporary);
    skeleton.SetSlotsToSetupPose();
  }
  skeleton.SetSkin(skeleton.Data().FindSkin("red"));  // the only owner of the old skin goes
  // Body moves to the attachment of the new skin, and the weapon slot lets go of the sword, which
  // "red" does not have.
  EXPECT_EQ(Sprites(skeleton), (std::vector<std::string>{"Test/body_red", "Test/arm"}));
}

TEST(SkeletonAnimationTest, SlotKeysChangeColourAndAttachment) {
  auto data = TestData();
  Skeleton skeleton(data);
  engine::AnimationState state(data);
  state.SetAnimation(0, "Flash", false);
  state.Update(0.25f);
  state.Apply(skeleton);
  auto items = Draw(skeleton);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(*items[2].sprite, "Test/flash");
  // Alpha runs from 0 at time 0 to 1 at 0.5, so at 0.25 it is halfway.
  EXPECT_NEAR(items[2].color.a, 0.5f, 1e-6f);
  state.Update(0.6f);  // 0.85: hidden again
  state.Apply(skeleton);
  EXPECT_EQ(Draw(skeleton).size(), 2u);
  state.SetAnimation(0, "Raise", false);  // the flash slot goes back to its setup
  // No time needs to pass. Raise has no keys for the flash slot, so its state has to come from the
  // setup pose.
  state.Update(0);
  state.Apply(skeleton);
  EXPECT_EQ(skeleton.FindSlot("eff_flash")->color.a, 1);
  EXPECT_EQ(skeleton.FindSlot("eff_flash")->Attachment(), nullptr);
}

TEST(SkeletonAnimationTest, SteppedKeysHoldAndLinearKeysBlend) {
  auto data = TestData();
  Skeleton skeleton(data);
  engine::AnimationState state(data);
  state.SetAnimation(0, "Steps", false);
  state.Update(0.49f);
  state.Apply(skeleton);
  const auto* body = skeleton.FindBone("body");
  // At 0.49 the stepped key still holds its offset of (0, 0), and y is 1 because offsets add to
  // the setup position. Scale x blends from 1 to 3: 1 + 2 * 0.49 = 1.98.
  EXPECT_FLOAT_EQ(body->x, 0);
  EXPECT_FLOAT_EQ(body->y, 1);
  EXPECT_NEAR(body->scaleX, 1.98f, 1e-5f);
  state.Update(0.02f);
  state.Apply(skeleton);
  // At 0.51 the key at 0.5 has taken over: x is 0 + 2 and y is 1 + 4. Scale y blends from 1 to 2,
  // giving 1.51.
  EXPECT_FLOAT_EQ(body->x, 2);
  EXPECT_FLOAT_EQ(body->y, 5);
  EXPECT_NEAR(body->scaleY, 1.51f, 1e-5f);
}

}  // namespace
