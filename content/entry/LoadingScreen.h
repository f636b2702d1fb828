#pragma once
// The loading screen, laid out for a portrait phone of 1080 x 1920 and fitted
// to other shapes by the screen adaptation (a canvas scaler matched by the
// screen's shape, the content kept in the safe area):
//
// The pictures are the interface art kit's (Sprites/UI/Loading):
//
//   LoadingScreen    overlay canvas over the board and the HUD, under the
//                    advert overlay
//     Sky            the sky's colour over the whole screen
//       Background   sky, hills and a castle, on the bottom edge
//         Runner     the running character, on the near hill
//     SafeArea       KitSafeArea
//       Logo         the game's name, at the top
//       Progress     the percentage label (white, outlined), over the bar
//       Bar          its frame, and the Fill (a horizontal fill from the left)
//       Error        a popup frame with the reason a start-up stopped;
//                    inactive
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content {

inline constexpr int LOADING_SCREEN_ORDER = 30000;
inline constexpr const char* LOADING_SPRITES = "Sprites/UI/Loading/";
// The top of the loading picture's sky.
inline constexpr engine::Color LOADING_SKY{0x49 / 255.0f, 0xa8 / 255.0f, 0xf0 / 255.0f, 1};

struct LoadingScreen {
  engine::GameObject* root = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* progress = nullptr;
  engine::SkeletonGraphic* runner = nullptr;
  engine::GameObject* errorPanel = nullptr;
  engine::Text* error = nullptr;
};

// Built under `parent` (the entry scene's object, which is not yet in the
// scene).
LoadingScreen BuildLoadingScreen(engine::GameObject& parent);

}  // namespace Content
