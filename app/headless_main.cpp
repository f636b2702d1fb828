// The headless runner: runs the game, from its loading screen, without a window,
// for a number of frames (--frames N, default 600) or until SIGINT or SIGTERM,
// then quits the way the window does, so the quit save runs. It exits with 4
// when another copy of the game holds the data folder, and with 1 when the
// start-up stopped (the reason is printed).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "MainSceneSetup.h"
#include "PlayerData.h"
#include "engine/backend/QuitSignals.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/core/StartupError.h"
#include "platform/ServiceSettings.h"

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[i + 1]);
  }
  engine::InstallQuitSignals();
  engine::Log::Info("Authored data from " + engine::AssetsRoot().string());
  int ran = 0;
  std::string stopped;
  {
    std::string refused;
    auto playerData = app::PlayerData::Open(refused);
    if (!playerData) return 4;  // the reason is in the log
    // Nobody is at the screen of a headless run to answer the consent form.
    auto& adNetwork = platform::ServiceSettings::Current().adNetwork;
    if (adNetwork.consentAnswer.empty()) adNetwork.consentAnswer = "consent";
    app::StartGame();
    auto& rt = engine::Runtime::Current();
    for (; ran < frames && !engine::QuitSignalled() && !rt.quitRequested(); ++ran) {
      engine::HeadlessBackend::Step();
    }
    stopped = KIT::StartupError::Text();
    engine::HeadlessBackend::Quit();
    engine::Runtime::Reset();
  }
  std::printf("ran %d frames\n", ran);
  if (!stopped.empty()) {
    std::fprintf(stderr, "mergefight_headless: the game cannot start: %s\n", stopped.c_str());
    return 1;
  }
  return 0;
}
