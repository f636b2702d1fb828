#pragma once
// The HUD's bar through the current band of ten levels: the thumbnail of
// the background that opens the band, one dot per level of the band, and
// the thumbnail of the background that opens the next band. Dots of levels
// already passed take colorPassed, the current level's dot colorCurrent,
// and the dots of the levels still ahead are hidden. Redrawn at every level
// start.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/config/BackgroundConfig.h"

namespace engine {
class Image;
}

class UIProcessUnlockBG : public engine::Component {
 public:
  using BackgrounData = Game::Config::BackgroundConfig::BackgrounData;

  // Set in the scene.
  engine::Ref<engine::Image> img_Start;
  engine::Ref<engine::Image> img_End;
  std::vector<engine::Ref<engine::Image>> lstImgLevel;  // ten in the scene
  engine::Color colorPassed{1, 1, 1, 1};
  engine::Color colorCurrent{1, 1, 1, 1};
  int level = 1;
  BackgrounData bgDataStart;
  BackgrounData bgDataEnd;
  int levelDemo = 1;

  // level = `level`, then Show.
  void Init(int level);
  // Draws the bar for `level`.
  void Show();
  // The first level of the band holding `level` and that of the next band:
  // (b + 1, b + 11) with b = ((level - 1) / 10) * 10.
  static std::pair<int, int> GetRangeByLevel(int level);
  // level = levelDemo, then Show: a preview while authoring the bar.
  void ShowLevelDemo();
};
