/*
 * Turns the JSON defaults table into a list of typed rows. Load fetches the text asset and hands
 * its text to Parse, which decodes it into the plain Row and Table records and then checks it row
 * by row. A table that can't be decoded yields nullptr, but a bad row costs at most itself.
 */
#include "services/sdk/VQ_RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "framework/core/KitErrors.h"
#include "framework/core/KitResource.h"
#include "services/sdk/RemoteNumber.h"

namespace VelquorSDK {
namespace {

struct Row {
  std::string VariableName;
  // Kept as text so that Parse can drop one row with an unknown type and keep the others.
  std::string Type;
  std::string DefaultValue;
};
MF_JSON_RECORD(Row, VariableName, Type, DefaultValue)

struct Table {
  std::vector<Row> _data;
};
MF_JSON_RECORD(Table, _data)

}  // namespace

std::shared_ptr<const VQ_RemoteConfig> VQ_RemoteConfig::Load(const std::string& path) {
  std::shared_ptr<const engine::TextAsset> asset;
  try {
    asset = KIT::KitResource::LoadInstance<engine::TextAsset>(path);
  } catch (const KIT::NullReferenceError&) {
    // Just this error becomes nullptr; an exception of another type leaves Load.
    return nullptr;
  }
  return Parse(asset->text, path);
}

std::shared_ptr<const VQ_RemoteConfig> VQ_RemoteConfig::Parse(std::string_view text, const std::string& path) {
  std::string error;
  auto table = engine::Json::FromJson<Table>(text, &error);
  if (!table) {
    engine::Log::Error(path + ": " + error);
    return nullptr;
  }
  auto config = std::make_shared<VQ_RemoteConfig>();
  for (size_t i = 0; i < table->_data.size(); ++i) {
    const Row& row = table->_data[i];
    // The index counts the rows of the JSON, left-out ones included, so it can differ from the
    // position in config->_data.
    std::string entry = path;
    entry.append(": row ").append(std::to_string(i)).append(" (\"").append(row.VariableName).append("\")");
    auto type = KIT::ParseEnum<RemoteConfigData::DATA_TYPE>(row.Type);
    if (!type) {
      engine::Log::Error(entry + " has the unknown type \"" + row.Type + "\" and is left out");
      continue;
    }
    if (*type == RemoteConfigData::DATA_TYPE::NUMBER && !ParseDecimalInt(row.DefaultValue)) {
      engine::Log::Error(entry + " has the default \"" + row.DefaultValue + "\", which is no decimal integer");
    }
    config->_data.push_back(RemoteConfigData{row.VariableName, *type, row.DefaultValue});
  }
  return config;
}

}  // namespace VelquorSDK
