#pragma once
// The battle backgrounds ("Configs/BackgroundConfig"): one per band of ten
// levels, the band starting at levelUnLock (1, 11, 21 ...). After the last
// band the backgrounds cycle from the first again.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/Json.h"
#include "framework/core/KitBaseConfig.h"

namespace Game::Config {

class BackgroundConfig : public KIT::KitBaseConfig {
 public:
  static constexpr const char* PATH = "Configs/BackgroundConfig";

  class BackgrounData {
   public:
    int32_t id = 0;
    std::string templatePath;  // the background object, taken from the pool
    std::string avartarsPath;  // its thumbnail sprite
    int32_t levelUnLock = 0;   // first level of its band
    std::string nameBg;
    std::string description;

    int32_t Id() const { return id; }
    const std::string& TemplatePath() const { return templatePath; }
    const std::string& AvartarsPath() const { return avartarsPath; }
    int32_t LevelUnLock() const { return levelUnLock; }
    const std::string& NameBg() const { return nameBg; }
    const std::string& Description() const { return description; }
  };

  std::vector<BackgrounData> backgrounds;

  bool FromJson(std::string_view text, std::string& error) override;
  // Sorts the backgrounds by levelUnLock, then builds a new lookup table of
  // every background under its id; an id listed twice throws ConfigError.
  void OnMapValue() override;

  // The background with this id, or nullptr after logging
  // "Background with ID {0} not found." at error level.
  const BackgrounData* GetBackgroundById(int id) const;
  // The background whose band starts at `levelUnLock`, after taking away
  // 10 x the number of backgrounds as long as the value is larger; nullptr
  // after logging "Background with LevelUnLock {0} not found." (the value
  // as passed) when none matches or there is no background.
  const BackgrounData* GetBackgroundByLevelUnLock(int levelUnLock) const;
  // The background of the band holding `level`: levels 1 to 10 give the
  // band start 1, 11 to 20 give 11.
  const BackgrounData* GetBGByCurrentLevel(int level) const;

 private:
  std::unordered_map<int32_t, size_t> cache;  // id -> index in backgrounds
};

MF_JSON_RECORD(BackgroundConfig::BackgrounData, id, templatePath, avartarsPath, levelUnLock, nameBg, description)
MF_JSON_RECORD(BackgroundConfig, backgrounds)

}  // namespace Game::Config
