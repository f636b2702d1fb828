#pragma once
// Reads skeleton data from the game's own JSON format. Lengths are skeleton
// units, angles degrees (counter-clockwise), colours "rrggbb" or "rrggbbaa"
// hex text, times seconds. Members not listed here are ignored; every name
// refers to something declared earlier in the document.
//
// {
//   "name": "Melee_00",                          optional, defaults to the source
//   "bones": [                                   at least one; parents first
//     { "name": "root" },
//     { "name": "hip", "parent": "root", "x": 0, "y": 1.2,
//       "rotation": 0, "scaleX": 1, "scaleY": 1 }   pose members default to 0 / 1
//   ],
//   "slots": [                                   in draw order, back to front
//     { "name": "body", "bone": "hip", "attachment": "body", "color": "ffffffff" }
//   ],
//   "skins": [                                   "default" is the fallback skin
//     { "name": "default", "attachments": [
//       { "slot": "body", "name": "body", "sprite": "Sprites/Skeleton/x/body",
//         "x": 0, "y": 0.3, "rotation": 0, "width": 0.8, "height": 1.1 } ] }
//   ],
//   "animations": [
//     { "name": "Atk", "duration": 0.6,          optional, defaults to the last time
//       "bones": [ { "bone": "armFront",
//         "rotate":    [ { "time": 0, "angle": 0, "curve": "stepped" }, ... ],
//         "translate": [ { "time": 0, "x": 0, "y": 0 }, ... ],
//         "scale":     [ { "time": 0, "x": 1, "y": 1 }, ... ] } ],
//       "slots": [ { "slot": "eff_slash",
//         "color":      [ { "time": 0, "color": "ffffff00" }, ... ],
//         "attachment": [ { "time": 0, "name": "slash" }, { "time": 0.5, "name": null } ] } ],
//       "events": [ { "time": 0.3, "name": "Hit" } ] }
//   ]
// }
//
// Bone keys are relative to the setup pose: rotation and translation add to
// it, scale multiplies it. "curve" is "linear" (the default) or "stepped"
// (hold until the next key). Key times ascend within a timeline and lie
// within the duration.
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The skeleton described by `text`, or null with `error` set to a message
// that names `source` and the place of the first fault.
std::shared_ptr<const SkeletonData> ParseSkeletonJson(std::string_view text, std::string_view source,
                                                      std::string& error);

}  // namespace engine
