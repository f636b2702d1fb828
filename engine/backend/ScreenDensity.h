#pragma once
// The density a desktop window or an offscreen screen reports: that of the
// phone (or tablet) of its shape, so that what is sized in dp (adverts and
// the services' dialogs) takes the share of the screen it takes on a
// device. The window is the phone's screen, pixel for pixel, at whatever
// size the player gives it; a phone's width is about the same in dp on
// every phone (360 to 411), while its pixels vary threefold, so the density
// follows the window's width:
//   - a phone's shape (the long side at least 1.5 times the short one):
//     411 dp across the short side, as the 1080 x 1920 phone at 420 dpi;
//   - a tablet's shape (4:3 and the like): 768 dp across it, as a tablet of
//     1536 x 2048 at 320 dpi.
// The display's own density describes the desktop's monitor, not the phone
// the window shows (a virtual display has a made-up one): it is not used.
namespace engine {

inline constexpr float PHONE_WIDTH_DP = 411;
inline constexpr float TABLET_WIDTH_DP = 768;

// Dots per inch (160 to the dp); 0 for a screen without a size.
float ScreenDensity(int width, int height);

}  // namespace engine
