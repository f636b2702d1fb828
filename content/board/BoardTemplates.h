#pragma once
// The main scene's board templates, registered under their resource paths:
//   Prefabs/Backgrounds/Background_1 .. _6  one battle background per band
//     of ten levels (the paths of Configs/BackgroundConfig), each the sprite
//     Sprites/Backgrounds/Background_N: a battlefield with the 5 x 6 board
//     drawn centred on the world origin at the board's cell size;
//   Prefabs/SecretBox  the secret box, the skeleton Skeletons/SecretBox.
#include <array>

namespace Content {

inline constexpr const char* SECRET_BOX_TEMPLATE = "Prefabs/SecretBox";
inline constexpr std::array<const char*, 6> BACKGROUND_TEMPLATES{
    "Prefabs/Backgrounds/Background_1", "Prefabs/Backgrounds/Background_2", "Prefabs/Backgrounds/Background_3",
    "Prefabs/Backgrounds/Background_4", "Prefabs/Backgrounds/Background_5", "Prefabs/Backgrounds/Background_6"};

// Backgrounds lie behind everything on the board; the box over the fighters.
inline constexpr int BACKGROUND_ORDER = -30000;
inline constexpr int SECRET_BOX_ORDER = 800;

void RegisterBoardTemplates();

}  // namespace Content
