/*
 * Reads settings from the preference store, with defaults from the remote-configuration table. The
 * three getters by key first ask Row for the table's entry, then read the preference under its
 * VariableName, with DefaultValue as the fallback. The displayed count and the advert switch
 * bypass the table and carry their defaults in code.
 */
#include "services/sdk/VQ_Data.h"

#include "engine/storage/Preferences.h"
#include "services/sdk/AnalyticsManager.h"
#include "services/sdk/RemoteNumber.h"
#include "services/sdk/VQ_Config.h"
#include "services/sdk/VQ_Utils.h"

namespace VelquorSDK {
namespace {

// A missing manager and a missing key end in the same warning and nullptr, so each getter must
// check before it uses the row.
const RemoteConfigData* Row(const std::string& key) {
  AnalyticsManager* manager = AnalyticsManager::Instance();
  const RemoteConfigData* row = manager ? manager->GetRemoteConfigData(key) : nullptr;
  if (!row) VQ_Utils::Log("Fetching Remote Config Data Key " + key + " not found!", engine::LogLevel::Warning);
  return row;
}

}  // namespace

int32_t VQ_Data::GetIntData(const std::string& key) {
  const RemoteConfigData* row = Row(key);
  if (!row) return 0;
  return engine::Preferences::GetInt(row->VariableName, ParseDecimalInt(row->DefaultValue).value_or(0));
}

bool VQ_Data::GetBoolData(const std::string& key) {
  const RemoteConfigData* row = Row(key);
  if (!row) return false;
  // The default is turned into 0 or 1 because booleans are stored as integers; "TRUE" becomes 1,
  // while a stored 2 reads false.
  const int32_t fallback = VQ_Utils::BoolToInt(VQ_Utils::StringToBool(row->DefaultValue));
  return VQ_Utils::IntToBool(engine::Preferences::GetInt(row->VariableName, fallback));
}

std::string VQ_Data::GetStringData(const std::string& key) {
  const RemoteConfigData* row = Row(key);
  if (!row) return "";
  return engine::Preferences::GetString(row->VariableName, row->DefaultValue);
}

int32_t VQ_Data::InterDisplayedTime() { return engine::Preferences::GetInt(VQ_Config::AF_INTERS_DISPLAYED_TIMES, 0); }

void VQ_Data::SetInterDisplayedTime(int32_t count) {
  engine::Preferences::SetInt(VQ_Config::AF_INTERS_DISPLAYED_TIMES, count);
}

bool VQ_Data::MediationEnableAd() { return engine::Preferences::GetInt(VQ_Config::MEDIATION_ENABLE_AD, 1) == 1; }

void VQ_Data::SetMediationEnableAd(bool enabled) {
  engine::Preferences::SetInt(VQ_Config::MEDIATION_ENABLE_AD, VQ_Utils::BoolToInt(enabled));
}

}  // namespace VelquorSDK
