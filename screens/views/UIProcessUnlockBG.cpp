/*
 * Draws the progress through a band of ten levels. Show works out the band from level, looks up
 * the backgrounds at both of its ends, keeps a copy of each record and sets the dots; the other
 * entry points only choose the level first.
 */
#include "screens/views/UIProcessUnlockBG.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "framework/core/KitConfigManager.h"
#include "screens/views/ScreenSprites.h"

namespace {

using Game::Config::BackgroundConfig;

// The background whose band starts at `levelUnLock`, or none.
const BackgroundConfig::BackgrounData* FindBand(int levelUnLock) {
  // A throwing config lookup becomes a log line and null, so the rest of the bar is still drawn.
  try {
    return KIT::KitConfigManager::Get<BackgroundConfig>()->GetBackgroundByLevelUnLock(levelUnLock);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UIProcessUnlockBG: ") + e.what());
    return nullptr;
  }
}

void ShowEnd(const engine::Ref<engine::Image>& ref, const BackgroundConfig::BackgrounData* data,
             BackgroundConfig::BackgrounData& kept) {
  engine::Image* image = ref.get();
  // Done before the image check and reset when there is no data, so no record of an earlier band
  // lingers.
  kept = data ? *data : BackgroundConfig::BackgrounData{};
  if (!image) return;
  image->gameObject().SetActive(data != nullptr);
  if (data) ScreenSprites::Show(*image, data->avartarsPath, "UIProcessUnlockBG");
}

}  // namespace

void UIProcessUnlockBG::Init(int value) {
  level = value;
  Show();
}

std::pair<int, int> UIProcessUnlockBG::GetRangeByLevel(int value) {
  // Subtracting 1 keeps the tenth level in its own band: 10 gives b = 0 and (1, 11), while 11
  // gives b = 10 and (11, 21).
  const int b = ((value - 1) / 10) * 10;
  return {b + 1, b + 11};
}

void UIProcessUnlockBG::Show() {
  const auto [start, end] = GetRangeByLevel(level);
  ShowEnd(img_Start, FindBand(start), bgDataStart);
  ShowEnd(img_End, FindBand(end), bgDataEnd);
  // The place counts from 1 to 10 for levels from 1 up. Level 23 gives 3: dots 1 and 2 are passed,
  // dot 3 is current and the rest are hidden.
  const int place = ((level - 1) % 10) + 1;
  for (int i = 1; i <= static_cast<int>(lstImgLevel.size()); ++i) {
    engine::Image* dot = lstImgLevel[i - 1].get();
    if (!dot) continue;
    dot->gameObject().SetActive(i <= place);
    if (i < place) dot->SetColor(colorPassed);
    if (i == place) dot->SetColor(colorCurrent);
  }
}

void UIProcessUnlockBG::ShowLevelDemo() {
  level = levelDemo;
  Show();
}
