/*
 * Fills the camera's fit component with one orthographic size per reference screen; the phones
 * taller than 16:9 get theirs from a formula that keeps the visible width constant.
 */
#include "content/board/BoardCameraFit.h"

#include "content/board/MainBoard.h"
#include "framework/screen/KitCameraOtho.h"

namespace Content {
namespace {

// The size that shows the 16:9 phone's width on a screen of this shape.
constexpr float WidthOf16x9(float longSide, float shortSide) {
  // Height grows with the aspect ratio: 2400x1080 gives 6.5 * 2.222 / 1.778 = 8.125, and the width
  // shown stays 2 * 8.125 * 1080 / 2400 = 7.31 units.
  return MAIN_CAMERA_SIZE * (longSide / shortSide) / (1920.0f / 1080.0f);
}

}  // namespace

void AddBoardCameraFit(engine::GameObject& camera) {
  using KIT::KitSize;
  camera.AddComponent<KIT::KitCameraOtho>()->allData = {
      {KitSize::Size_2732x2048_4x3, MAIN_CAMERA_SIZE},
      {KitSize::Size_1920x1080_16x9, MAIN_CAMERA_SIZE},
      {KitSize::Size_2160x1080_18x9, WidthOf16x9(2160, 1080)},
      {KitSize::Size_2280x1080_19x9, WidthOf16x9(2280, 1080)},
      {KitSize::Size_2400x1080_20x9, WidthOf16x9(2400, 1080)},
      {KitSize::Size_2520x1080_21x9, WidthOf16x9(2520, 1080)},
      {KitSize::Size_2640x1080_22x9, WidthOf16x9(2640, 1080)},
      {KitSize::Size_2880x1080_24x9, WidthOf16x9(2880, 1080)},
  };
}

}  // namespace Content
