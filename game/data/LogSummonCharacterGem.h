#pragma once
// One entry of the save record's gem-summon logs: a fighter id and how many
// fighters of it were bought with gems.
#include <cstdint>

#include "engine/storage/Json.h"

namespace KIT::Template::Scripts {

struct LogSummonCharacterGem {
  int32_t id = 0;
  int32_t count = 0;
  bool operator==(const LogSummonCharacterGem&) const = default;
};

MF_JSON_RECORD(LogSummonCharacterGem, id, count)

}  // namespace KIT::Template::Scripts
