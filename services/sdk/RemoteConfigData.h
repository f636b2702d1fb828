#pragma once
// One row of the remote-configuration defaults table: the key (also the
// preference key its value is stored under), how the value is stored, and
// the default. A NUMBER default is a decimal integer text; a BOOLEAN default
// is true exactly when its lower-cased text is "true"; a STRING default is
// taken unchanged.
#include <array>
#include <cstdint>
#include <string>

#include "framework/core/EnumNames.h"

namespace VelquorSDK {

struct RemoteConfigData {
  enum class DATA_TYPE : int32_t { NUMBER = 0, BOOLEAN = 1, STRING = 2 };

  std::string VariableName;
  DATA_TYPE Type = DATA_TYPE::NUMBER;
  std::string DefaultValue;
};

}  // namespace VelquorSDK

template <>
struct KIT::EnumNames<VelquorSDK::RemoteConfigData::DATA_TYPE> {
  using T = VelquorSDK::RemoteConfigData::DATA_TYPE;
  static constexpr std::array<EnumName<T>, 3> members{
      {{T::NUMBER, "NUMBER"}, {T::BOOLEAN, "BOOLEAN"}, {T::STRING, "STRING"}}};
};
