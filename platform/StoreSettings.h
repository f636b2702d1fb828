#pragma once
// The knobs of our store stand-in (the "store" member of
// "Settings/services"): the in-app update and the in-app review. Latencies
// are real seconds.
#include <string>

#include "engine/storage/Json.h"

namespace platform {

struct StoreSettings {
  // From a request to its answer.
  float latency = 0.3f;
  // What the update information says, and whether asking for it fails.
  bool updateAvailable = true;
  bool immediateAllowed = true;
  bool updateInfoFails = false;
  // How the immediate update ends once the player taps its button:
  // "Accepted" (the store goes on updating and the panel stays), "Canceled"
  // or "Failed" (the panel goes).
  std::string updateOutcome = "Accepted";
  // Asking for the review flow fails.
  bool reviewFails = false;
};
MF_JSON_RECORD(StoreSettings, latency, updateAvailable, immediateAllowed, updateInfoFails, updateOutcome, reviewFails)

}  // namespace platform
