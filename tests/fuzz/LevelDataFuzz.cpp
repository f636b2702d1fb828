// The remote level data "level_data": any text parses without fault, and
// every level it yields is a layout the level manager can spawn.
#include <string>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/battle/RemoteDataBaked.h"

using Game::Battle::RemoteDataBaked;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log::SetEnabled(false);
  engine::Runtime::Reset();
  const std::string text(fuzz::Text(data, size));
  RemoteDataBaked::SetRemoteStringSource([&text](const std::string&) { return text; });
  RemoteDataBaked::UpdateRemoteConfigData();
  for (int level : {-1, 0, 1, 2, 7, 12, 100, 2147483647}) {
    Game::Config::LevelConfig::LevelData layout;
    if (!RemoteDataBaked::FindLevel(level, layout)) continue;
    FUZZ_EXPECT(layout.Level() == level);
    FUZZ_EXPECT(layout.CellDatas().size() == 15);
    for (const auto& cell : layout.CellDatas()) FUZZ_EXPECT(cell.x >= 0 && cell.x <= 4 && cell.y >= 3 && cell.y <= 5);
  }
  return 0;
}
