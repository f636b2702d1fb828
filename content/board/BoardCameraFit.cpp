#include "content/board/BoardCameraFit.h"

#include "content/board/MainBoard.h"
#include "framework/screen/KitCameraOtho.h"

namespace Content {

void AddBoardCameraFit(engine::GameObject& camera) {
  using KIT::KitSize;
  camera.AddComponent<KIT::KitCameraOtho>()->allData = {
      {KitSize::Size_2732x2048_4x3, MAIN_CAMERA_SIZE}, {KitSize::Size_1920x1080_16x9, MAIN_CAMERA_SIZE},
      {KitSize::Size_2160x1080_18x9, 7.0f},            {KitSize::Size_2280x1080_19x9, 7.0f},
      {KitSize::Size_2400x1080_20x9, 7.0f},            {KitSize::Size_2520x1080_21x9, 7.0f},
      {KitSize::Size_2640x1080_22x9, 7.35f},           {KitSize::Size_2880x1080_24x9, 8.0f},
  };
}

}  // namespace Content
