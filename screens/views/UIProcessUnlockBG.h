#pragma once
// The HUD's bar through the current band of ten levels: the thumbnail of
// the background that opens the band, one dot per level of the band, and
// the thumbnail of the background that opens the next band. Redrawn at
// every level start (Init).
//
// For a level L the band is (b + 1, b + 11), b = ((L - 1) / 10) x 10, and
// L's place in it p = ((L - 1) mod 10) + 1. Dot i (from 1): i < p passed,
// tinted colorPassed; i = p current, tinted colorCurrent; i > p hidden.
// A thumbnail whose background the config lacks is hidden (the config logs
// it); one whose sprite does not load is logged and shows its frame only.
#include <optional>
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

  engine::Ref<engine::Image> img_Start;
  engine::Ref<engine::Image> img_End;
  std::vector<engine::Ref<engine::Image>> lstImgLevel;
  engine::Color colorPassed{1, 1, 1, 1};
  engine::Color colorCurrent{1, 1, 1, 1};
  int level = 1;
  std::optional<BackgrounData> bgDataStart;
  std::optional<BackgrounData> bgDataEnd;
  int levelDemo = 1;

  void Init(int level);
  void Show();
  static std::pair<int, int> GetRangeByLevel(int level);
  // An editor preview of levelDemo.
  void ShowLevelDemo();

 private:
  static std::optional<BackgrounData> ShowThumbnail(const engine::Ref<engine::Image>& image, int levelUnLock);
};
