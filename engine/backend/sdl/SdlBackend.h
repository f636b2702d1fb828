#pragma once
// Runs the game with SDL2: in a portrait window, or without any display into
// an offscreen surface that ends up in a PNG. Each frame the runtime steps
// and, in its render step, the frame's draw list is built and drawn.
//
// The screen is the window's own drawable, pixel for pixel: its size goes to
// engine::Screen at the start and whenever the window is resized, with the
// safe area of MF_SAFE_AREA (SafeAreaSetting.h), so the scene fits itself to
// it as on a phone of that shape.
#include <filesystem>
#include <string>

namespace engine {

class SdlBackend {
 public:
  // The phone screen the window opens at, scaled down to fit the display,
  // and the default size of an offscreen frame.
  static constexpr int kPhoneWidth = 1080;
  static constexpr int kPhoneHeight = 1920;

  // Whether a window can be opened here (DISPLAY or WAYLAND_DISPLAY set).
  static bool DisplayAvailable();

  struct WindowOptions {
    std::string title;
    // The window's size in points; 0 x 0 fits the phone screen to the
    // display.
    int width = 0, height = 0;
    // Where the frame times go (FrameTimeLog.h); empty: nowhere.
    std::filesystem::path frameTimes;
  };

  // Opens a resizable window and runs frames until the game quits: the
  // window is closed, SIGINT or SIGTERM arrives, or the game asks to
  // (Application::Quit). Components get OnApplicationQuit first.
  // Minimising pauses the app and restoring resumes it; focus follows the
  // window's. Music and sounds play through SDL2_mixer, or silently where
  // the machine has no sound output. Returns the process's exit code.
  static int RunWindow(const WindowOptions& options);

  // Runs `frames` frames of 1/60 s, each drawn into an offscreen surface of
  // width x height pixels, then writes the last one to `png`. Returns the
  // process's exit code.
  static int RunOffscreen(int frames, const std::filesystem::path& png, int width = kPhoneWidth,
                          int height = kPhoneHeight);
};

}  // namespace engine
