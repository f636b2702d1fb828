#pragma once
// The result popup of a level (WinLosePopup) in the popup canvas: a dark
// shade over the screen (no tap-to-close), and a panel with the win or loss
// ribbon, the reward (coins, or coins and gems), the multiplier bar
// x2 x3 x5 x3 x2 with its moving arrow, the green advert button with the
// multiplied reward, and the no-thanks link with the plain one. It opens by
// popping the panel out of 60 % of its size while the shade fades in
// (0.3 s), and closes by the reverse (0.25 s); confetti bursts from both
// ends of the ribbon on a win.
class WinLosePopup;

namespace engine {
class GameObject;
}

namespace Content {

// Where the arrow may travel on the bar and where the multipliers change,
// in the bar's own units.
inline constexpr float MULTIPLIER_POSITIONS[6] = {-370, -228, -76, 76, 228, 370};

WinLosePopup* BuildResultPopup(engine::GameObject* canvas);

}  // namespace Content
