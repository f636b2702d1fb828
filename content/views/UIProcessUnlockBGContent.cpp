/*
 * Builds the band bar from the track outwards: ten dots over its sockets, then a framed thumbnail
 * at each end. The pictures and two colours are stored on the component, which can then recolour
 * the dots and swap the thumbnails.
 */
#include "content/views/UIProcessUnlockBGContent.h"

#include <string>

#include "content/popups/PopupKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Content {

UIProcessUnlockBG* BuildUIProcessUnlockBG(engine::GameObject& parent, engine::Vector2 pos) {
  using namespace PopupKit;
  engine::GameObject& root = Box(parent, "UIProcessUnlockBG", pos, {1000, 140})->gameObject();
  auto* bar = root.AddComponent<UIProcessUnlockBG>();
  Picture(root, "Track", "BandBar/track", {0, 0});
  // The track's ten sockets: centres 56 apart, the first 68 from its left end.
  for (int i = 0; i < 10; ++i) {
    // Dots run from -252 (i = 0) to 252 (i = 9) and are stored in that order, so list index i
    // holds the object named Level i + 1.
    bar->lstImgLevel.push_back(Picture(root, "Level" + std::to_string(i + 1), "BandBar/dot", {-252.0f + 56 * i, 0}));
  }
  // Each thumbnail shows through its frame's opening.
  bar->img_Start = Picture(root, "img_Start", "", {-430, 0}, {104, 104});
  // A child draws after its parent, which puts the frame over the thumbnail.
  Picture(bar->img_Start->gameObject(), "Frame", "BandBar/frame_start", {0, 0});
  bar->img_End = Picture(root, "img_End", "", {430, 0}, {104, 104});
  Picture(bar->img_End->gameObject(), "Frame", "BandBar/frame_end", {0, 0});
  bar->colorPassed = kPassed;
  bar->colorCurrent = kGold;
  return bar;
}

}  // namespace Content
