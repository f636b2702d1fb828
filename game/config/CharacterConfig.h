#pragma once
// The fighters of the game ("Configs/CharacterConfig"): per fighter id its
// type, asset paths, gem price, stats and collider values. Ids 0 to 10 are
// the ranged tiers, 100 to 110 the melee tiers.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/Json.h"
#include "framework/core/KitBaseConfig.h"
#include "game/config/CharacterType.h"

namespace Game::Config {

class CharacterConfig : public KIT::KitBaseConfig {
 public:
  static constexpr const char* PATH = "Configs/CharacterConfig";

  class CharacterData {
   public:
    int32_t id = 0;
    std::string type;  // "Melee" or "Range"
    std::string assetPath;
    int32_t gem = 0;
    int32_t hp = 0;
    int32_t atk = 0;
    float scale = 1;
    std::string projectilePath;
    float projectileSpeed = 0;  // carried; arrows fly at Const::ARROW_SPEED
    float cooldown = 0;         // carried; the attack animation sets the rhythm
    std::string avatarPath;
    std::string name;
    float healthBarOffsetY = 0;
    float attackCircleRadius = 0;   // hundredths of a world unit
    float attackCircleOffsetY = 0;  // hundredths of a world unit

    int32_t ID() const { return id; }
    // `type` read by its exact name on every call; any other text throws
    // ConfigError.
    CharacterType Type() const;
    const std::string& AssetPath() const { return assetPath; }
    int32_t Gem() const { return gem; }
    int32_t Hp() const { return hp; }
    int32_t Atk() const { return atk; }
    float Scale() const { return scale; }
    const std::string& ProjectilePath() const { return projectilePath; }
    const std::string& AvatarPath() const { return avatarPath; }
    const std::string& NameCharacter() const { return name; }
    float HealthBarOffsetY() const { return healthBarOffsetY; }
    float AttackCircleRadius() const { return attackCircleRadius; }
    float AttackCircleOffsetY() const { return attackCircleOffsetY; }
  };

  std::vector<CharacterData> characters;

  bool FromJson(std::string_view text, std::string& error) override;
  // A new lookup table of every fighter under its id. Throws ConfigError,
  // naming the file, the entry and the field, for an id listed twice, a type
  // that names no fighter type, and values that would keep a fight from
  // ending: hit points of 0 or less, a negative attack, an attack circle
  // radius of 0 or less.
  void OnMapValue() override;
  // Throws ConfigError, naming the file, the entry and the field, for the
  // first fighter whose body (assetPath) or, for a ranged fighter, whose
  // arrow (projectilePath) names no object template. Run once the game's
  // templates are registered.
  void CheckAssetPaths() const;

  bool FindCharacter(int id, CharacterData& data) const;
  // Every fighter in authored order.
  const std::vector<CharacterData>& Characters() const { return characters; }

 private:
  std::unordered_map<int32_t, size_t> cache;  // id -> index in characters
};

MF_JSON_RECORD(CharacterConfig::CharacterData, id, type, assetPath, gem, hp, atk, scale, projectilePath,
               projectileSpeed, cooldown, avatarPath, name, healthBarOffsetY, attackCircleRadius, attackCircleOffsetY)
MF_JSON_RECORD(CharacterConfig, characters)

}  // namespace Game::Config
