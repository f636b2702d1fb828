/*
 * Appends service events as JSON lines to one file and reads them back. Both directions ask File()
 * for the path, so they agree on the fallback when the configured name is not accepted. Failures
 * to write are logged and not raised, so a caller carries on without its line in the file.
 */
#include "platform/EventSink.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "platform/ServiceSettings.h"

namespace platform {
namespace {

// Held by the current Runtime, so each warning appears once per run.
struct SinkState {
  bool warned = false;
  bool warnedName = false;
};

}  // namespace

std::filesystem::path EventSink::File() {
  const std::string& name = ServiceSettings::Current().eventsFile;
  if (engine::Resources::IsConfined(name)) return engine::DataFolder::PlayerDataFolder() / name;
  auto& state = engine::Runtime::Current().Global<SinkState>();
  const std::string fallback = ServiceSettings::DEFAULT_EVENTS_FILE;
  if (!state.warnedName) {
    engine::Log::Warning("The events file \"" + name + "\" would leave the player's data folder; \"" + fallback +
                         "\" is used instead");
  }
  state.warnedName = true;
  return engine::DataFolder::PlayerDataFolder() / fallback;
}

void EventSink::Append(const SentEvent& event) {
  nlohmann::ordered_json line = {{"service", event.service}, {"name", event.name}, {"params", event.params}};
  const auto file = File();
  std::error_code ec;
  // The error code overload does not throw; a folder that could not be made shows up when the file
  // fails to open.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  // An indent of -1 keeps the record on one line, as ReadAll needs. Invalid UTF-8 is replaced,
  // where the default handler would throw.
  if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  if (!out) {
    auto& state = engine::Runtime::Current().Global<SinkState>();
    if (!state.warned) engine::Log::Warning("Cannot write the service events to " + file.string());
    state.warned = true;
  }
}

std::vector<SentEvent> EventSink::ReadAll() {
  std::vector<SentEvent> events;
  std::ifstream in(File(), std::ios::binary);
  std::string text;
  while (std::getline(in, text)) {
    // With exceptions off, a broken line gives a discarded value, which is not an object and is
    // skipped below.
    auto line = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!line.is_object() || !line.contains("service") || !line["service"].is_string() || !line.contains("name") ||
        !line["name"].is_string()) {
      continue;
    }
    SentEvent event{line["service"].get<std::string>(), line["name"].get<std::string>()};
    if (line.contains("params") && line["params"].is_object()) event.params = line["params"];
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace platform
