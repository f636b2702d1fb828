// The game, starting on its loading screen: a portrait window (fitted to
// the display, or --window WxH points; --frame-times FILE writes how long
// its frames take, see FrameTimeLog.h), or with --screenshot FILE a number
// of frames (--frames N, default 60) drawn offscreen on a screen of --size
// WxH pixels (default 1080x1920) and written to a PNG. It exits with 4 when
// another copy of the game holds the data folder.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MainSceneSetup.h"
#include "PlayerData.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace {

struct Options {
  std::string screenshot;
  int frames = 60;
  int width = engine::SdlBackend::kPhoneWidth;
  int height = engine::SdlBackend::kPhoneHeight;
  engine::SdlBackend::WindowOptions window;
  bool ok = true;
};

// "1080x2400"; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &end) != 2 || w <= 0 || h <= 0 || w > 8192 || h > 8192) {
    return false;
  }
  width = w;
  height = h;
  return true;
}

Options Parse(int argc, char** argv) {
  Options o;
  o.window.title = "Merge Fight";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--screenshot" || arg == "--frames" || arg == "--size" || arg == "--window" ||
         arg == "--frame-times") &&
        i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--screenshot") {
        o.screenshot = value;
      } else if (arg == "--frames") {
        o.frames = std::atoi(value.c_str());
      } else if (arg == "--frame-times") {
        o.window.frameTimes = value;
      } else {
        int& width = arg == "--size" ? o.width : o.window.width;
        int& height = arg == "--size" ? o.height : o.window.height;
        if (!ParseSize(value, width, height)) {
          std::fprintf(stderr, "%s wants WIDTHxHEIGHT, such as 1080x2400: %s\n", arg.c_str(), value.c_str());
          o.ok = false;
        }
      }
    } else {
      std::fprintf(stderr, "unknown or incomplete option: %s\n", arg.c_str());
      o.ok = false;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  if (!options.ok) {
    std::fprintf(stderr,
                 "usage: %s [--window WxH] [--frame-times FILE]\n"
                 "       %s --screenshot FILE [--frames N] [--size WxH]\n",
                 argv[0], argv[0]);
    return 2;
  }
  if (options.screenshot.empty() && !engine::SdlBackend::DisplayAvailable()) {
    std::fprintf(stderr,
                 "mergefight: no display (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Run it on a desktop, or write a frame to a file: %s --screenshot frame.png --frames 60\n",
                 argv[0]);
    return 3;
  }
  engine::Log::Info("Authored data from " + engine::AssetsRoot().string());
  int code = 0;
  {
    std::string refused;
    auto playerData = app::PlayerData::Open(refused);
    if (!playerData) return 4;  // the reason is in the log
    app::StartGame();
    code = options.screenshot.empty() ? engine::SdlBackend::RunWindow(options.window)
                                      : engine::SdlBackend::RunOffscreen(options.frames, options.screenshot,
                                                                         options.width, options.height);
    engine::Runtime::Reset();
  }
  return code;
}
