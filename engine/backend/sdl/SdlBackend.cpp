/*
 * Owns the main loop, in a window or offscreen. In the window, each round takes SDL's events,
 * steps the runtime, whose render hook draws the frame, presents it and sleeps off the rest of the
 * frame's time. Screen size, safe area and density are reported before the first step. Both ways
 * of running send the app's quit once the loop is over and return 0 or 1 as the exit code.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "engine/backend/FrameTimeLog.h"
#include "engine/backend/QuitSignals.h"
#include "engine/backend/SafeAreaSetting.h"
#include "engine/backend/ScreenDensity.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlOffscreen.h"
#include "engine/backend/sdl/SdlRasterizer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Draws every frame in the runtime's render step while installed.
class RenderStep {
 public:
  explicit RenderStep(std::function<void(const DrawList&)> draw) {
    // The function is copied into the hook, but what it captured by reference must outlive this
    // object.
    token_ = Runtime::Current().AddFrameHook(FramePhase::Render, [draw] { draw(DrawListBuilder::Build()); });
  }
  ~RenderStep() { Runtime::Current().RemoveFrameHook(token_); }
  RenderStep(const RenderStep&) = delete;
  RenderStep& operator=(const RenderStep&) = delete;

 private:
  ListenerToken token_;
};

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    // The renderer draws into the window, so it goes first.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
};

// The largest size of the phone screen that fits the display's usable
// area, never above the phone's size.
void FittedSize(int& w, int& h) {
  // Preset to the phone's size, which stays in use if the display cannot be asked.
  SDL_Rect usable{0, 0, SdlBackend::kPhoneWidth, SdlBackend::kPhoneHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  // One scale for both sides keeps the shape, and 5% is left free for the window's frame. A usable
  // area of 1920 x 1010 gives about 0.4997, thus a window of 539 x 959.
  const float scale = std::min({1.0f, 0.95f * usable.w / SdlBackend::kPhoneWidth,
                                0.95f * usable.h / SdlBackend::kPhoneHeight});
  w = std::max(1, static_cast<int>(SdlBackend::kPhoneWidth * scale));
  h = std::max(1, static_cast<int>(SdlBackend::kPhoneHeight * scale));
}

// The window's drawable as the screen, with the safe area of the setting.
void ReportScreen(const Window& win, SdlInput& input, const std::optional<Rect>& safeArea) {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(win.window, &ww, &wh);
  // On a high-density display the drawable has more pixels than the window has points. Input needs
  // both sizes to convert the mouse, while the screen is measured in pixels alone.
  if (SDL_GetRendererOutputSize(win.renderer, &pw, &ph) != 0) {
    pw = ww;
    ph = wh;
  }
  input.SetSize(ww, wh, pw, ph);
  Screen::SetResolution(pw, ph);
  Screen::SetSafeArea(SafeAreaFor(safeArea, pw, ph));
  // A minimised window keeps the density it had.
  if (const float dpi = ScreenDensity(pw, ph); dpi > 0) Screen::SetDpi(dpi);
}

}  // namespace

bool SdlBackend::DisplayAvailable() {
  // A variable that is set but empty counts as unset.
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

int SdlBackend::RunWindow(const WindowOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL could not start its video: ") + SDL_GetError());
    return 1;
  }
  InstallQuitSignals();
  int exitCode = 0;
  {
    // The inner block ends the window, its renderer and the sound before SDL_Quit below.
    Window win;
    int w = options.width, h = options.height;
    if (w <= 0 || h <= 0) FittedSize(w, h);
    win.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (win.window) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
    // Without an accelerated renderer the software one is tried. If the window itself failed, both
    // attempts are skipped and the check below catches it too.
    if (win.window && !win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
    if (!win.renderer) {
      Log::Error(std::string("No window to draw in: ") + SDL_GetError());
      exitCode = 1;
    } else {
      const std::optional<Rect> safeArea = SafeAreaFromEnvironment();
      SdlInput input;
      ReportScreen(win, input, safeArea);
      SdlRasterizer rasterizer(win.renderer);
      SdlAudioSession audio;
      bool minimised = false;
      // Declared after the rasterizer and the sound, so it is destroyed before them and no hook is
      // left that points at a dead rasterizer.
      RenderStep render([&](const DrawList& list) {
        if (!minimised) rasterizer.Draw(list);
      });
      std::optional<FrameTimeLog> frameTimes;
      if (!options.frameTimes.empty()) frameTimes.emplace(options.frameTimes);
      Runtime& rt = Runtime::Current();
      Uint64 last = SDL_GetPerformanceCounter();
      const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
      for (bool running = true; running;) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT) running = false;
          if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
              case SDL_WINDOWEVENT_SIZE_CHANGED: ReportScreen(win, input, safeArea); break;
              case SDL_WINDOWEVENT_MINIMIZED:
                minimised = true;
                // Releases may not arrive while the window is away, so held touches are cancelled
                // before the game is paused.
                input.CancelAll();
                rt.SendApplicationPause(true);
                break;
              case SDL_WINDOWEVENT_RESTORED:
                // SDL also sends this event when a maximised window goes back to its normal size;
                // only a real return from minimised resumes the app.
                if (minimised) rt.SendApplicationPause(false);
                minimised = false;
                break;
              case SDL_WINDOWEVENT_FOCUS_GAINED: rt.SendApplicationFocus(true); break;
              case SDL_WINDOWEVENT_FOCUS_LOST:
                input.CancelAll();
                rt.SendApplicationFocus(false);
                break;
              default: break;
            }
          }
          input.Handle(e);
        }
        if (QuitSignalled() || rt.quitRequested()) running = false;
        // Leaves before the step, so no further frame runs once quitting is decided.
        if (!running) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The time between two steps, including the last round's sleep, so the game follows the
        // real clock.
        rt.Step(static_cast<float>((now - last) / ticks));
        last = now;
        if (!minimised) SDL_RenderPresent(win.renderer);
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        // Covers events, step and present but not the sleep. At 60 frames a second, 10 ms spent
        // leaves 6.67 ms, cut to a delay of 6.
        const double spent = (SDL_GetPerformanceCounter() - frameStart) / ticks;
        if (frameTimes) frameTimes->Record(spent);
        const double wait = 1.0 / fps - spent;
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
      }
      // Sent while the window, the renderer and the sound still exist.
      rt.SendApplicationQuit();
    }
  }
  SDL_Quit();
  return exitCode;
}

int SdlBackend::RunOffscreen(int frames, const std::filesystem::path& png, int width, int height) {
  InstallQuitSignals();
  Screen::SetResolution(width, height);
  Screen::SetSafeArea(SafeAreaFor(SafeAreaFromEnvironment(), width, height));
  Screen::SetDpi(ScreenDensity(width, height));
  SdlOffscreen target(width, height);
  if (!target.ok()) return 1;
  Runtime& rt = Runtime::Current();
  {
    RenderStep render([&](const DrawList& list) { target.Draw(list); });
    // At least one frame is drawn even when 0 are asked for, unless a quit is already pending. The
    // fixed step makes the result independent of the machine's speed.
    for (int i = 0; i < std::max(frames, 1) && !QuitSignalled() && !rt.quitRequested(); ++i) rt.Step(1.0f / 60);
  }
  rt.SendApplicationQuit();
  if (!target.SavePng(png)) return 1;
  Log::Info("Wrote " + png.string());
  return 0;
}

}  // namespace engine
