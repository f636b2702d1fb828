#pragma once
// The base of the game's config assets. A config asset is a JSON file under
// assets/Resources/ (e.g. "Configs/LevelConfig.json") holding the rows that
// the designers export from their spreadsheet.
//
// KitConfigManager loads one as: a fresh object of the config type (default
// constructor), FromJson over the file's text, OnPostImported(), then
// OnMapValue(). A derived config:
//
//   class LevelConfig : public KIT::KitBaseConfig {
//    public:
//     std::vector<LevelData> levels;
//     bool FromJson(std::string_view text, std::string& error) override {
//       return engine::Json::FromJsonOverwrite(text, *this, &error);
//     }
//     void OnMapValue() override;      // builds the lookup table
//     void OnPostImported() override;  // optional: derives fields from the rows
//   };
//   MF_JSON_RECORD(LevelConfig, levels)
//
// The lookup tables are not part of the JSON. After the load the manager
// hands the config out read-only, so the lookups are const.
#include <string>
#include <string_view>

#include "framework/core/IConfig.h"

namespace KIT {

class KitBaseConfig : public IConfig {
 public:
  // Carried with the asset; nothing at run time reads them.
  std::string fileUrl;
  bool enable = true;

  void OnMapValue() override = 0;
  // Runs after the rows were read, before OnMapValue: the place to derive
  // fields from spreadsheet columns. Empty by default.
  virtual void OnPostImported() {}
  // Reads the rows from the asset's JSON text over this object. False, with
  // `error` telling why, when the text is no asset of this type.
  virtual bool FromJson(std::string_view text, std::string& error) = 0;
};

}  // namespace KIT
