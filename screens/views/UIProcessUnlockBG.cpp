#include "screens/views/UIProcessUnlockBG.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "framework/core/KitConfigManager.h"

void UIProcessUnlockBG::Init(int value) {
  level = value;
  Show();
}

std::pair<int, int> UIProcessUnlockBG::GetRangeByLevel(int value) {
  const int b = ((value - 1) / 10) * 10;
  return {b + 1, b + 11};
}

void UIProcessUnlockBG::ShowLevelDemo() {
  level = levelDemo;
  Show();
}

void UIProcessUnlockBG::Show() {
  const auto [start, end] = GetRangeByLevel(level);
  bgDataStart = ShowThumbnail(img_Start, start);
  bgDataEnd = ShowThumbnail(img_End, end);
  const int place = ((level - 1) % 10) + 1;
  for (int i = 1; i <= static_cast<int>(lstImgLevel.size()); ++i) {
    engine::Image* dot = lstImgLevel[i - 1].get();
    if (!dot) continue;
    dot->gameObject().SetActive(i <= place);
    if (i < place) dot->SetColor(colorPassed);
    if (i == place) dot->SetColor(colorCurrent);
  }
}

std::optional<UIProcessUnlockBG::BackgrounData> UIProcessUnlockBG::ShowThumbnail(
    const engine::Ref<engine::Image>& image, int levelUnLock) {
  auto config = KIT::KitConfigManager::Get<Game::Config::BackgroundConfig>();
  const BackgrounData* data = config ? config->GetBackgroundByLevelUnLock(levelUnLock) : nullptr;
  engine::Image* img = image.get();
  if (!img) return data ? std::optional<BackgrounData>(*data) : std::nullopt;
  img->gameObject().SetActive(data != nullptr);
  if (!data) return std::nullopt;
  auto sprite = engine::Resources::Load<engine::Sprite>(data->avartarsPath);
  if (!sprite) engine::Log::Warning("The band bar has no thumbnail at " + data->avartarsPath);
  img->SetSprite(std::move(sprite));
  return *data;
}
