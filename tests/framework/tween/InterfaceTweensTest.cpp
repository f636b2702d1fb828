// The engine's interface tweens (glide) beside the in-house tween manager:
// the advert pause of the in-house tweens does not hold them.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Glide.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenManager.h"

namespace {

namespace glide = engine::glide;
using engine::HeadlessBackend;

using InterfaceTweens = testing_support::RuntimeTest;

// Two frames of 0.25 are half the one-second glide, so the chest is at 4 of 8, and the half-second
// call on the real clock is due as well. The fighter must not have moved.
TEST_F(InterfaceTweens, GoOnWhileTheInHouseTweensArePaused) {
  engine::GameObject* chest = engine::GameObject::Create("chest");
  engine::GameObject* fighter = engine::GameObject::Create("fighter");
  glide::MoveX(chest->transform(), 8, 1).Ease(glide::Ease::Linear).Play();
  bool called = false;
  glide::DelayedCall(0.5f, [&] { called = true; }, glide::Clock::Real);
  KIT::Tween::Position(&fighter->transform(), engine::Vector3{8, 0, 0}, 1);

  KIT::TweenManager::Instance().PauseAll();
  HeadlessBackend::StepFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(chest->transform().position().x, 4);
  EXPECT_TRUE(called);
  EXPECT_EQ(fighter->transform().position().x, 0);

  // Two more frames finish the glide. The fighter's tween should go on after its pause, but the
  // check asks just for some movement, so it does not depend on the default ease.
  KIT::TweenManager::Instance().ResumeAll();
  HeadlessBackend::StepFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(chest->transform().position().x, 8);
  EXPECT_GT(fighter->transform().position().x, 0);
}

}  // namespace
