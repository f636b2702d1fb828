#pragma once
// The result popup of a level (WinLosePopup) in the popup canvas: the kit's
// dark mask over the screen (no tap-to-close), and the large frame with the
// victory or defeat banner, the reward (the coin pile and its amount, and
// on a win with gems the gems beside it), the multiplier bar x2 x3 x5 x3 x2
// with its moving arrow, the advert button with the multiplied reward and
// the no-thanks button. It opens by popping the frame out of 60 % of its
// size while the mask fades in (0.3 s) and closes by the reverse (0.25 s);
// confetti bursts from both ends of the banner on a win.
#include "engine/core/Math.h"

class WinLosePopup;

namespace engine {
class GameObject;
}

namespace Content {

// Where the arrow may travel on the bar and where the multipliers change,
// in the bar's own units (the kit's segment edges).
inline constexpr float MULTIPLIER_POSITIONS[6] = {-390, -240, -90, 90, 240, 390};
// Where the popup shows the coins and the gems won, from the screen's
// centre: the collection particles leave from there.
inline constexpr engine::Vector2 RESULT_COINS_AT{0, 340};
inline constexpr engine::Vector2 RESULT_GEMS_AT{260, 330};

WinLosePopup* BuildResultPopup(engine::GameObject* canvas);

}  // namespace Content
