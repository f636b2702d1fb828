/*
 * Loads the fighter table, checks it and looks fighters up by id. FromJson fills the list, then
 * OnMapValue validates each entry and builds the id table that FindCharacter needs.
 * CheckAssetPaths is a separate pass because it loads the named templates. Bad data ends in a
 * ConfigError that names the faulty entry or value, whereas an unknown id in a lookup just returns
 * false.
 */
#include "game/config/CharacterConfig.h"

#include "engine/core/Template.h"
#include "engine/resources/Resources.h"
#include "game/config/ConfigError.h"

namespace Game::Config {

// Parses the text on each call. After OnMapValue has accepted the list, this does not throw for
// its fighters unless their type text is changed.
CharacterType CharacterConfig::CharacterData::Type() const {
  if (auto parsed = KIT::ParseEnum<CharacterType>(type)) return *parsed;
  throw ConfigError("Fighter " + std::to_string(id) + " has the type \"" + type +
                    "\", which is neither \"Melee\" nor \"Range\"");
}

bool CharacterConfig::FromJson(std::string_view text, std::string& error) {
  if (!engine::Json::FromJsonOverwrite(text, *this, &error)) throw ConfigError(std::string(PATH) + ": " + error);
  return true;
}

namespace {

// "Configs/CharacterConfig: entry 3 (fighter 3): "
std::string Entry(size_t index, const CharacterConfig::CharacterData& fighter) {
  // The index counts from 0, so entry 3 is the fourth fighter in the list.
  return std::string(CharacterConfig::PATH) + ": entry " + std::to_string(index) + " (fighter " +
         std::to_string(fighter.id) + "): ";
}

// The values a fight needs to end: every fighter can be hurt, dies, and
// reaches what it attacks.
void CheckValues(size_t index, const CharacterConfig::CharacterData& fighter) {
  // Always throws, so the checks below stop at the first bad value of a fighter.
  const auto fail = [&](const char* field, const std::string& value, const char* rule) {
    throw ConfigError(Entry(index, fighter) + "\"" + field + "\" is " + value + "; it must be " + rule);
  };
  if (fighter.hp <= 0) fail("hp", std::to_string(fighter.hp), "above 0");
  if (fighter.atk < 0) fail("atk", std::to_string(fighter.atk), "0 or more");
  // Written as a negated comparison so that NaN is rejected too; "<= 0" would let it pass.
  if (!(fighter.attackCircleRadius > 0)) {
    fail("attackCircleRadius", engine::Json::ToJson(fighter.attackCircleRadius), "above 0");
  }
}

}  // namespace

void CharacterConfig::OnMapValue() {
  // Starts from an empty table, so mapping again does not report the earlier ids as duplicates.
  cache = {};
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharacterData& fighter = characters[i];
    if (!KIT::ParseEnum<CharacterType>(fighter.type)) {
      throw ConfigError(std::string(PATH) + ": entry " + std::to_string(i) + " (fighter " + std::to_string(fighter.id) +
                        ") has the type \"" + fighter.type + "\", which is neither \"Melee\" nor \"Range\"");
    }
    CheckValues(i, fighter);
    // emplace keeps the existing entry and returns false for a known id, which is how a duplicate
    // is noticed.
    if (!cache.emplace(fighter.id, i).second) {
      throw ConfigError(std::string(PATH) + ": entry " + std::to_string(i) + " lists fighter " +
                        std::to_string(fighter.id) + " a second time");
    }
  }
}

// Relies on the types already being valid, since Type() throws its own error for an unknown one.
void CharacterConfig::CheckAssetPaths() const {
  const auto check = [](size_t index, const CharacterData& fighter, const char* field, const std::string& path) {
    if (!engine::Resources::Load<engine::Template>(path)) {
      throw ConfigError(Entry(index, fighter) + "\"" + field + "\" names \"" + path + "\", which is no object template");
    }
  };
  for (size_t i = 0; i < characters.size(); ++i) {
    const CharacterData& fighter = characters[i];
    check(i, fighter, "assetPath", fighter.assetPath);
    // Only ranged fighters need a projectile; the path of a melee fighter is not checked and may
    // be empty.
    if (fighter.Type() == CharacterType::Range) check(i, fighter, "projectilePath", fighter.projectilePath);
  }
}

// Gives the caller a copy, so changing data does not alter the table; data stays as it was when
// the id is unknown.
bool CharacterConfig::FindCharacter(int id, CharacterData& data) const {
  auto it = cache.find(id);
  if (it == cache.end()) return false;
  // The table holds positions, so characters must not be reordered or shortened without running
  // OnMapValue again.
  data = characters[it->second];
  return true;
}

}  // namespace Game::Config
