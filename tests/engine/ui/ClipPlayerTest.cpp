/*
 * Checks that a clip player writes keyed curves onto the objects below it, from the moment Play is
 * called and then with each stepped frame. The fixture builds popup, panel and face as a chain
 * with the player on popup, and curve paths are object names read from popup downwards. Tests add
 * the clip, play it, step the headless backend and read scale, alpha and anchored position back.
 */
#include "engine/ui/ClipPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::AnimationClip;
using engine::HeadlessBackend;
using engine::Vector3;

class ClipPlayerTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    root = engine::GameObject::Create("popup");
    player = root->AddComponent<engine::ClipPlayer>();
    panel = engine::GameObject::Create("panel", root);
    image = engine::GameObject::Create("face", panel)->AddComponent<engine::Image>();
  }

  // "open": the panel's scale 0 -> 1.2 at 0.5 s -> 1 at 1 s; the face fades in
  // over the first half; the rectangle of the root slides up by 100.
  static engine::AnimationClipRef OpenClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "open";
    clip->length = 1;
    // The path "missing" names no object under popup, so the clip also checks that a curve without
    // a target does not keep the others from being applied.
    clip->curves = {
        {"panel", AnimationClip::Property::LocalScale, {{0, {0, 0, 1}}, {0.5f, {1.2f, 1.2f, 1}}, {1, {1, 1, 1}}}},
        {"panel/face", AnimationClip::Property::Alpha, {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}}},
        {"", AnimationClip::Property::AnchoredPosition, {{0, {0, -100, 0}}, {1, {0, 0, 0}}}},
        {"missing", AnimationClip::Property::LocalScale, {{0, {5, 5, 5}}}},
    };
    return clip;
  }

  Vector3 PanelScale() const { return panel->transform().localScale(); }

  engine::GameObject* root = nullptr;
  engine::GameObject* panel = nullptr;
  engine::ClipPlayer* player = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(ClipPlayerTest, PlayWritesTheStartAtOnceAndTheClipRunsOnScaledTime) {
  // SetUp gives root only the player, so the anchored position curve needs this component added
  // before Play for its first value to be seen.
  root->AddComponent<engine::RectTransform>();
  player->AddClip(OpenClip());
  ASSERT_TRUE(player->Play("open"));
  EXPECT_EQ(PanelScale(), (Vector3{0, 0, 1}));
  EXPECT_EQ(image->color().a, 0);
  EXPECT_EQ(root->GetComponent<engine::RectTransform>()->anchoredPosition().y, -100);

  HeadlessBackend::Step(0.25f);
  // 0.25 s is halfway between the keys at 0 and 0.5 s: half of 1.2 is 0.6, and half of the full
  // alpha is 0.5.
  EXPECT_NEAR(PanelScale().x, 0.6f, 1e-5);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-5);
  HeadlessBackend::Step(0.5f / 2);
  EXPECT_NEAR(PanelScale().x, 1.2f, 1e-5);
  HeadlessBackend::Step(0.25f);
  // 0.75 s is halfway from 1.2 at 0.5 s down to 1 at 1 s, which gives 1.1.
  EXPECT_NEAR(PanelScale().x, 1.1f, 1e-5);
  EXPECT_EQ(image->color().a, 1);  // after the last key: its value
  EXPECT_TRUE(player->IsPlaying("open"));

  HeadlessBackend::Step(0.3f);  // past the end: the end values, and it stops
  EXPECT_EQ(PanelScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(root->GetComponent<engine::RectTransform>()->anchoredPosition().y, 0);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, ClipStandsStillAtTimeScaleZero) {
  player->AddClip(OpenClip());
  player->Play("open");
  engine::Time::SetTimeScale(0);
  HeadlessBackend::StepFrames(10);
  // Play has already written the start values, so a scale still at 0 shows that no later frame
  // moved the clip.
  EXPECT_EQ(PanelScale(), (Vector3{0, 0, 1}));
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(ClipPlayerTest, StopLeavesTheValuesWhereTheyAre) {
  player->AddClip(OpenClip());
  player->Play("open");
  HeadlessBackend::Step(0.25f);
  player->Stop();
  HeadlessBackend::StepFrames(10);
  // This is the value reached at 0.25 s: stopping neither rewinds to 0 nor jumps to the end value
  // of 1.
  EXPECT_NEAR(PanelScale().x, 0.6f, 1e-5);
}

TEST_F(ClipPlayerTest, UnknownClipWarnsAndStopsWhatPlayed) {
  player->AddClip(OpenClip());
  player->Play("open");
  // A failed Play is not a no-op for its caller, since it also ends the clip that was running.
  EXPECT_FALSE(player->Play("close"));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(Logged("has no clip 'close'"));
}

TEST_F(ClipPlayerTest, ClipOfTheSameNameReplacesTheOld) {
  player->AddClip(OpenClip());
  auto other = std::make_shared<AnimationClip>();
  other->name = "open";
  other->length = 2;
  player->AddClip(other);
  // Adding null must leave the clip stored just before in place, which the next check confirms.
  player->AddClip(nullptr);
  EXPECT_EQ(player->GetClip("open"), other);
  EXPECT_EQ(player->GetClip("nothing"), nullptr);
}

}  // namespace
