#pragma once
// The remote-configuration defaults table ("RemoteConfig/RemoteConfigData"):
// a JSON object whose "_data" lists the rows in order, each
//   {"VariableName": "hien_qc", "Type": "BOOLEAN", "DefaultValue": "true"}
// with Type one of "NUMBER", "BOOLEAN", "STRING".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/RemoteConfigData.h"

namespace VelquorSDK {

class VQ_RemoteConfig {
 public:
  static constexpr const char* PATH = "RemoteConfig/RemoteConfigData";

  const std::vector<RemoteConfigData>& Data() const { return _data; }

  // The table at `path`, or nullptr when there is none or it is not a table
  // (logged as an error naming the path). A row with an unknown type is
  // logged and left out; a NUMBER row whose default is no decimal integer is
  // logged and kept (it reads 0).
  static std::shared_ptr<const VQ_RemoteConfig> Load(const std::string& path = PATH);
  // The same from the table's JSON text; `path` names it in the messages.
  static std::shared_ptr<const VQ_RemoteConfig> Parse(std::string_view text, const std::string& path);

  std::vector<RemoteConfigData> _data;
};

}  // namespace VelquorSDK
