#pragma once
// A clean run for the glide tests: one object to move, frames stepped by
// hand, and a log of what the callbacks saw.
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Glide.h"

namespace glide_test {

using Lines = std::vector<std::string>;

class GlideTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    box = engine::GameObject::Create("box");
  }

  // One frame of `dt` seconds (a frame is never longer than a third of a
  // second).
  static void Frame(float dt) { engine::HeadlessBackend::Step(dt); }
  static void Frames(int n, float dt) { engine::HeadlessBackend::StepFrames(n, dt); }
  // `seconds` in frames of a quarter second (the last may be shorter).
  static void Run(float seconds) {
    while (seconds > 1e-6f) {
      const float dt = seconds < 0.25f ? seconds : 0.25f;
      Frame(dt);
      seconds -= dt;
    }
  }

  engine::Transform& T() { return box->transform(); }
  float X() { return box->transform().localPosition().x; }
  float ScaleX() { return box->transform().localScale().x; }

  // A callback that writes `tag` into the log.
  std::function<void()> Note(std::string tag) {
    return [this, tag] { lines.push_back(tag); };
  }

  engine::GameObject* box = nullptr;
  Lines lines;
};

}  // namespace glide_test
