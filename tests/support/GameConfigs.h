#pragma once
// The game's three shipped configs (levels, fighters, backgrounds), loaded
// as the loading screen loads them, stepping `frame` until they are in.
// A failed load fails the test (check HasFatalFailure in the caller).
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Coroutine.h"
#include "framework/core/KitConfigManager.h"
#include "game/config/BackgroundConfig.h"
#include "game/config/CharacterConfig.h"
#include "game/config/LevelConfig.h"

namespace testing_support {

inline void LoadGameConfigs(const std::function<void()>& frame) {
  using namespace Game::Config;
  engine::Task<> load = KIT::KitConfigManager::Load<LevelConfig, CharacterConfig, BackgroundConfig>(
      {LevelConfig::PATH, CharacterConfig::PATH, BackgroundConfig::PATH});
  for (int i = 0; i < 10 && !load.IsCompleted(); ++i) frame();
  ASSERT_TRUE(load.IsCompleted());
  load.Result();
}

}  // namespace testing_support
