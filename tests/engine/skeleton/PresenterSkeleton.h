#pragma once
// A small skeleton for the presenters' tests, drawn with real part sprites so
// that its draw commands can be told apart by sprite:
//
//   root (0, 0) -> body (0, 1) -> arm (1, 0) -> Bullet (1, 0)
//
// The body part (torso sprite, 1 x 2) is centred on the body bone, the hand
// part (head sprite, 0.5 x 0.5, half transparent) on the arm bone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonJson.h"

namespace presenter_test {

inline constexpr const char* kBodySprite = "Sprites/Skeleton/Fighters/Melee_00/torso";
inline constexpr const char* kHandSprite = "Sprites/Skeleton/Fighters/Melee_00/head";

inline constexpr const char* kProbeJson = R"({
  "name": "Probe",
  "bones": [
    { "name": "root" },
    { "name": "body", "parent": "root", "y": 1 },
    { "name": "arm", "parent": "body", "x": 1 },
    { "name": "Bullet", "parent": "arm", "x": 1 }
  ],
  "slots": [
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "hand", "bone": "arm", "attachment": "hand", "color": "ffffff80" }
  ],
  "skins": [
    { "name": "default", "attachments": [
      { "slot": "body", "name": "body", "sprite": "Sprites/Skeleton/Fighters/Melee_00/torso", "width": 1, "height": 2 },
      { "slot": "hand", "name": "hand", "sprite": "Sprites/Skeleton/Fighters/Melee_00/head", "width": 0.5, "height": 0.5 }
    ] }
  ],
  "animations": [
    { "name": "Raise", "duration": 1,
      "bones": [ { "bone": "body", "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } ] },
    { "name": "Shift", "duration": 1,
      "bones": [ { "bone": "body", "translate": [ { "time": 0, "x": 3, "y": 0 } ] } ] }
  ]
})";

inline std::shared_ptr<const engine::SkeletonData> ProbeData(const std::string& json = kProbeJson) {
  std::string error;
  auto data = engine::ParseSkeletonJson(json, "Probe.json", error);
  EXPECT_TRUE(data) << error;
  return data;
}

}  // namespace presenter_test
