/*
 * Supplies a skeleton written as JSON, a helper that parses it and a capture of the engine's error
 * log. Tests either take the parsed data or write the raw text to a file and load that. A capture
 * has to exist before the call whose errors a test wants to read.
 */
#pragma once
// A small skeleton shared by the runtime's tests: a body with an arm that
// holds a weapon and ends in a "Bullet" bone, a hidden effect slot, two extra
// skins and a handful of clips.
//
//   root (0, 0) -> body (0, 1) -> arm (0.5, 0) -> Bullet (1, 0)
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace skeleton_test {

// Tests rely on these exact numbers and on some gaps. The weapon slot names a sword that only
// "armed" supplies, so it starts empty; the events of Atk are out of order; and MoveA has no
// duration, so its length comes from its keys.
inline constexpr const char* kSkeletonJson = R"({
  "name": "Test",
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 0.5 },
    { "name": "Bullet", "parent": "arm", "x": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm", "color": "ff8040cc" },
    { "name": "weapon", "bone": "arm", "attachment": "sword" },
    { "name": "eff_flash", "bone": "root" }
  ],
  "skins": [
    { "name": "default", "attachments": [
      { "slot": "body", "name": "body", "sprite": "Test/body", "width": 1, "height": 2 },
      { "slot": "arm", "name": "arm", "sprite": "Test/arm", "x": 0.5, "rotation": 90, "width": 2, "height": 1 },
      { "slot": "eff_flash", "name": "flash", "sprite": "Test/flash", "width": 1, "height": 1 }
    ] },
    { "name": "red", "attachments": [
      { "slot": "body", "name": "body", "sprite": "Test/body_red", "width": 1, "height": 2 }
    ] },
    { "name": "armed", "attachments": [
      { "slot": "weapon", "name": "sword", "sprite": "Test/sword", "width": 0.2, "height": 1 },
      { "slot": "body", "name": "body", "sprite": "Test/body_plated", "width": 1, "height": 2 }
    ] }
  ],
  "animations": [
    { "name": "Atk", "duration": 1,
      "events": [ { "time": 0.9, "name": "Step" }, { "time": 0, "name": "Start" },
                  { "time": 0.2, "name": "Hit" }, { "time": 0.3, "name": "Hit" },
                  { "time": 1, "name": "End" } ] },
    { "name": "AtkUp", "duration": 0.5, "events": [ { "time": 0.25, "name": "Hit" } ] },
    { "name": "Raise", "duration": 1,
      "bones": [ { "bone": "arm", "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } ] },
    { "name": "MoveA",
      "bones": [ { "bone": "body", "translate": [ { "time": 0, "x": 1, "y": 0 } ] },
                 { "bone": "arm", "rotate": [ { "time": 0, "angle": 90 } ] } ] },
    { "name": "MoveB",
      "bones": [ { "bone": "body", "translate": [ { "time": 0, "x": 3, "y": 0 } ] } ] },
    { "name": "Steps", "duration": 1,
      "bones": [ { "bone": "body",
        "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" }, { "time": 0.5, "x": 2, "y": 4 } ],
        "scale": [ { "time": 0, "x": 1, "y": 1 }, { "time": 1, "x": 3, "y": 2 } ] } ] },
    { "name": "Flash", "duration": 1,
      "slots": [ { "slot": "eff_flash",
        "color": [ { "time": 0, "color": "ffffff00" }, { "time": 0.5, "color": "ffffffff" } ],
        "attachment": [ { "time": 0, "name": "flash" }, { "time": 0.8, "name": null } ] } ] }
  ]
})";

// Parses afresh on each call, so tests do not share one object. A parse error is recorded as a
// failure and null is returned, so callers that go on to use the data should assert it first.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
inline std::shared_ptr<const engine::SkeletonData> TestData() {
  std::string error;
  auto data = engine::ParseSkeletonJson(kSkeletonJson, "Test.json", error);
  EXPECT_TRUE(data) << error;
  return data;
}

// Collects what the engine log receives while it lives.
class LogCapture {
 public:
  // The sink keeps a pointer to this object, so a capture must stay where it was built; copying or
  // moving it would leave the sink on the old one.
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& m) {
      if (level == engine::LogLevel::Error) errors += m + "\n";
    });
  }
  // Clears the sink so that later messages do not reach a dead object. A sink set before the
  // capture is not put back.
  ~LogCapture() { engine::Log::SetSink({}); }
  // Messages of level Error alone, each ended by a newline.
  std::string errors;
};

}  // namespace skeleton_test
