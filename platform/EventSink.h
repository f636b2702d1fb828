#pragma once
// The record of what our stand-ins sent to the outside services: every
// analytics, attribution and game-analytics event is appended as one JSON
// line {"service": ..., "name": ..., "params": {...}} to a file in the
// player's data folder (ServiceSettings::eventsFile, which cannot name a
// file outside it).
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct SentEvent {
  std::string service;  // "analytics", "attribution", "ad_revenue", "game_analytics"
  std::string name;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
};

class EventSink {
 public:
  // Appends the event's line. A file that cannot be written is logged (once
  // per run) and the event is dropped from the file only.
  static void Append(const SentEvent& event);
  static std::filesystem::path File();
  // Every line of the file, in order; lines that are not records are skipped.
  static std::vector<SentEvent> ReadAll();
};

}  // namespace platform
