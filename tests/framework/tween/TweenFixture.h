#pragma once
// A clean run for every tween test, with the passes driven by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "framework/tween/TweenManager.h"

namespace tween_test {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::Runtime::Reset(); }
  void TearDown() override { engine::Runtime::Reset(); }

  static KIT::TweenManager& Manager() { return KIT::TweenManager::Instance(); }
  static void FramePass(float delta) { Manager().RunPass(KIT::PlayerLoop::Frame, delta); }
  static void PhysicsPass(float delta) { Manager().RunPass(KIT::PlayerLoop::PhysicsStep, delta); }
};

// What the callbacks saw, as short lines: "u0.5" (update), "p0.5" (progress),
// "c" (completion), each prefixed by a tag when one is given.
class CallLog {
 public:
  std::vector<std::string> lines;

  auto Update(std::string tag = "") {
    return [this, tag](float t) { lines.push_back(tag + "u" + Num(t)); };
  }
  auto Progress(std::string tag = "") {
    return [this, tag](float p) { lines.push_back(tag + "p" + Num(p)); };
  }
  auto Complete(std::string tag = "") {
    return [this, tag] { lines.push_back(tag + "c"); };
  }
  void Clear() { lines.clear(); }

  static std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
};

using Lines = std::vector<std::string>;

}  // namespace tween_test
