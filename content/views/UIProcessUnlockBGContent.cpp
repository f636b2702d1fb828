#include "content/views/UIProcessUnlockBGContent.h"

#include <string>

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content {

UIProcessUnlockBG* BuildUIProcessUnlockBG(engine::GameObject& parent, engine::Vector2 pos) {
  using namespace PopupKit;
  engine::GameObject& root = Box(parent, "UIProcessUnlockBG", pos, {860, 140})->gameObject();
  auto* bar = root.AddComponent<UIProcessUnlockBG>();
  Picture(root, "Rail", "band_rail", {0, 0}, {660, 70});
  constexpr float kStep = 60;
  for (int i = 0; i < 10; ++i) {
    const float x = (i - 4.5f) * kStep;
    Picture(root, "Slot", "dot_slot", {x, 0}, {44, 44});
    bar->lstImgLevel.push_back(Picture(root, "Level" + std::to_string(i + 1), "dot", {x, 0}, {44, 44}));
  }
  for (bool start : {true, false}) {
    const float x = start ? -375.0f : 375.0f;
    engine::Image* thumb = Picture(root, start ? "img_Start" : "img_End", "", {x, 0}, {112, 112});
    Picture(thumb->gameObject(), "Ring", "thumb_ring", {0, 0}, {136, 136});
    (start ? bar->img_Start : bar->img_End) = thumb;
  }
  bar->colorPassed = {0.42f, 0.9f, 0.45f, 1};
  bar->colorCurrent = {1.0f, 0.82f, 0.2f, 1};
  return bar;
}

}  // namespace Content
