#pragma once
// The knobs of our ad network stand-in (the "adNetwork" member of
// "Settings/services"): its app-open adverts and its consent service.
// Latencies and advert screen time are real seconds.
#include <cstdint>
#include <string>

#include "engine/storage/Json.h"

namespace platform {

struct AdNetworkSettings {
  // From the start of the SDK to its completion callback.
  float initLatency = 0.2f;
  // From a load to its callback.
  float loadLatency = 1.0f;
  // The chance in [0, 1] that an app-open load fills.
  float appOpenFill = 1;
  // From what happens on screen (opened, an impression, a click, closed, a
  // refused show) to the callback that tells of it.
  float callbackLatency = 0.1f;
  // An app-open advert counts down this long; then its close button appears.
  float appOpenSeconds = 5;
  // What one app-open impression pays, in micros of the currency.
  int64_t appOpenRevenueMicros = 9000;
  std::string currencyCode = "USD";
  // The source that fills the adverts, as their response information names it.
  std::string sourceName = "Velquor House Ads";
  std::string sourceId = "velquor_house_app_open";

  // Where the player is, for the consent service: "EEA" (a consent form is
  // needed until the player has answered it) or anything else (none is).
  std::string consentRegion = "EEA";
  // From a consent-information update or a form's answer to its callback.
  float consentLatency = 0.3f;
  // Every consent-information update, or every form, ends with an error.
  bool consentUpdateFails = false;
  bool consentFormFails = false;
  // "" for the player to answer the form; "consent" or "refuse" answers it
  // by itself consentLatency after it opens (runs with nobody at the screen).
  std::string consentAnswer;

  // Seed of the fill draws of a run.
  int64_t seed = 2;
};
MF_JSON_RECORD(AdNetworkSettings, initLatency, loadLatency, appOpenFill, callbackLatency, appOpenSeconds,
               appOpenRevenueMicros, currencyCode, sourceName, sourceId, consentRegion, consentLatency,
               consentUpdateFails, consentFormFails, consentAnswer, seed)

}  // namespace platform
