#include "game/config/CharacterConfig.h"

#include "game/config/ConfigError.h"

namespace Game::Config {

CharacterType CharacterConfig::CharacterData::Type() const {
  if (auto parsed = KIT::ParseEnum<CharacterType>(type)) return *parsed;
  throw ConfigError("Fighter " + std::to_string(id) + " has the type \"" + type +
                    "\", which is neither \"Melee\" nor \"Range\"");
}

bool CharacterConfig::FromJson(std::string_view text, std::string& error) {
  if (!engine::Json::FromJsonOverwrite(text, *this, &error)) throw ConfigError(std::string(PATH) + ": " + error);
  return true;
}

void CharacterConfig::OnMapValue() {
  cache = {};
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharacterData& fighter = characters[i];
    if (!KIT::ParseEnum<CharacterType>(fighter.type)) {
      throw ConfigError(std::string(PATH) + ": entry " + std::to_string(i) + " (fighter " + std::to_string(fighter.id) +
                        ") has the type \"" + fighter.type + "\", which is neither \"Melee\" nor \"Range\"");
    }
    if (!cache.emplace(fighter.id, i).second) {
      throw ConfigError(std::string(PATH) + ": entry " + std::to_string(i) + " lists fighter " +
                        std::to_string(fighter.id) + " a second time");
    }
  }
}

bool CharacterConfig::FindCharacter(int id, CharacterData& data) const {
  auto it = cache.find(id);
  if (it == cache.end()) return false;
  data = characters[it->second];
  return true;
}

}  // namespace Game::Config
