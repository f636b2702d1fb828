#pragma once
// Helpers of the audio suites: clips made in place and a capture of the log.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine::testing {

// A clip of `seconds` of a constant, audible level.
inline AudioClipRef MakeClip(std::string name, float seconds, float fadeOutSeconds = 0.25f) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->samples.assign(static_cast<std::size_t>(seconds * kAudioSampleRate), 1000);
  clip->fadeOutSeconds = fadeOutSeconds;
  return clip;
}

// Collects what is logged while it lives.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](LogLevel level, const std::string& text) { entries.push_back({level, text}); });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Has(LogLevel level, const std::string& part) const {
    for (const auto& e : entries)
      if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
  }

  struct Entry {
    LogLevel level;
    std::string text;
  };
  std::vector<Entry> entries;
};

}  // namespace engine::testing
