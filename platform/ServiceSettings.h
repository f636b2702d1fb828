#pragma once
// The knobs of our stand-ins for the outside services: how long each request
// takes (real seconds), what it answers, and where the remote values and the
// record of sent events live. Read once per run from the game's settings
// file "Settings/services" (missing members keep the defaults below); tests
// set the fields directly.
#include <string>

#include "engine/storage/Json.h"
#include "platform/AdNetworkSettings.h"
#include "platform/MediationSettings.h"
#include "platform/StoreSettings.h"

namespace platform {

struct AnalyticsSettings {
  // "Available", or the reason the client cannot start: "Missing",
  // "Disabled", "UpdateRequired".
  std::string dependencyStatus = "Available";
  float dependencyLatency = 0.2f;
  float fetchLatency = 0.5f;
  float activateLatency = 0.05f;
  // JSON object of remote values, key to value. A relative path is taken
  // under the assets folder. A missing or malformed file, anything but a
  // regular file, or one above 4 MB fails the fetch.
  std::string remoteValuesFile = "RemoteConfig/RemoteValues.json";
  // Every fetch fails as a network failure would.
  bool fetchFails = false;
  // Every fetch is throttled for this many seconds (0: never throttled).
  float throttleSeconds = 0;
};
MF_JSON_RECORD(AnalyticsSettings, dependencyStatus, dependencyLatency, fetchLatency, activateLatency,
               remoteValuesFile, fetchFails, throttleSeconds)

struct AttributionSettings {
  // Every event send raises an error.
  bool eventsFail = false;
};
MF_JSON_RECORD(AttributionSettings, eventsFail)

struct ServiceSettings {
  AnalyticsSettings analytics;
  AttributionSettings attribution;
  MediationSettings mediation;
  AdNetworkSettings adNetwork;
  StoreSettings store;
  // The JSON-lines record of every event sent, in the player's data folder;
  // a name that would leave the folder (absolute, "..") gives the default.
  static constexpr const char* DEFAULT_EVENTS_FILE = "service_events.jsonl";
  std::string eventsFile = DEFAULT_EVENTS_FILE;

  // This run's settings, read from "Settings/services" on first use.
  static ServiceSettings& Current();
};
MF_JSON_RECORD(ServiceSettings, analytics, attribution, mediation, adNetwork, store, eventsFile)

}  // namespace platform
