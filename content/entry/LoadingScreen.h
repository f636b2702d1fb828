#pragma once
// The loading screen, laid out for a portrait phone of 1080 x 1920 and fitted
// to other shapes by the screen adaptation (a canvas scaler matched by the
// screen's shape, the content kept in the safe area):
//
//   LoadingScreen    overlay canvas over the board and the HUD, under the
//                    advert overlay
//     Background     dusk sky, hills and the ground, over the whole screen
//       Runner       the running character, standing on the ground
//     SafeArea       KitSafeArea
//       Title        the game's name on its plate, at the top
//       Progress     the percentage label, over the bar
//       Bar          its frame, and the Fill (a horizontal fill from the left)
//       Error        panel with the reason a start-up stopped; inactive
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content {

inline constexpr int LOADING_SCREEN_ORDER = 30000;
inline constexpr const char* LOADING_SPRITES = "Sprites/UI/Loading/";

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
