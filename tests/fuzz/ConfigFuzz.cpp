// The config assets: the first byte picks the config ('L'evels,
// 'C'haracters, anything else backgrounds), the rest is its text. A text
// that does not make a usable config is refused with ConfigError, and a
// config that loads answers every lookup.
#include <string>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/ConfigError.h"
#include "game/config/LevelConfig.h"

namespace {

using namespace Game::Config;

constexpr int kLevels[] = {-2147483647 - 1, -1, 0, 1, 9, 10, 11, 50, 51, 1000000, 2147483647};

template <class Config>
bool Load(Config& config, std::string_view text) {
  try {
    std::string error;
    if (!config.FromJson(text, error)) return false;
    config.OnPostImported();
    config.OnMapValue();
    return true;
  } catch (const ConfigError&) {
    return false;
  }
}

void Levels(std::string_view text) {
  LevelConfig config;
  if (!Load(config, text)) return;
  for (int level : kLevels) {
    LevelConfig::LevelData data;
    if (config.FindLevel(level, data)) FUZZ_EXPECT(data.Level() >= 1);
  }
}

void Characters(std::string_view text) {
  CharacterConfig config;
  if (!Load(config, text)) return;
  for (const auto& fighter : config.Characters()) {
    FUZZ_EXPECT(fighter.Hp() > 0 && fighter.Atk() >= 0 && fighter.AttackCircleRadius() > 0);
    CharacterConfig::CharacterData found;
    FUZZ_EXPECT(config.FindCharacter(fighter.ID(), found));
    FUZZ_EXPECT(found.Type() == fighter.Type());
  }
  try {
    config.CheckAssetPaths();  // no template is registered here: any fighter fails
    FUZZ_EXPECT(config.Characters().empty());
  } catch (const ConfigError&) {
  }
}

void Backgrounds(std::string_view text) {
  BackgroundConfig config;
  if (!Load(config, text)) return;
  for (int level : kLevels) {
    if (const auto* background = config.GetBGByCurrentLevel(level)) FUZZ_EXPECT(config.GetBackgroundById(background->Id()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  engine::Log::SetEnabled(false);
  engine::Runtime::Reset();
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  switch (data[0]) {
    case 'L': Levels(text); break;
    case 'C': Characters(text); break;
    default: Backgrounds(text); break;
  }
  return 0;
}
