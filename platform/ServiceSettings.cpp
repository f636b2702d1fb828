/*
 * Creates the run's settings on the first call of Current: the defaults, overwritten by the JSON
 * asset when there is one.
 */
#include "platform/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace platform {
namespace {

constexpr const char* kSettingsPath = "Settings/services";

struct LoadedSettings {
  ServiceSettings settings;
  LoadedSettings() {
    auto asset = engine::Resources::Load<engine::TextAsset>(kSettingsPath);
    if (!asset) return;  // the defaults stand
    std::string error;
    // A text that can't be read only logs a warning; Current still returns a settings object.
    if (!engine::Json::FromJsonOverwrite(asset->text, settings, &error)) {
      engine::Log::Warning(std::string("Service settings ") + kSettingsPath + " ignored: " + error);
    }
  }
};

}  // namespace

ServiceSettings& ServiceSettings::Current() { return engine::Runtime::Current().Global<LoadedSettings>().settings; }

}  // namespace platform
