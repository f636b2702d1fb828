/*
 * Keeps the application's settings in one struct held by the current Runtime and reads or writes
 * it through static methods. The setters only store their value; quitting is passed on to the
 * Runtime as a request.
 */
#include "engine/core/Application.h"

#include "engine/core/Runtime.h"

#ifndef MF_VERSION
// A build can define its own version text; this one applies otherwise.
#define MF_VERSION "1.0.0"
#endif

namespace engine {
namespace {
struct AppState {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string version = MF_VERSION;
  int targetFrameRate = -1;
  bool runInBackground = false;
  int vSyncCount = 1;
};
// Looked up on every call rather than kept, so the settings follow whichever Runtime is current.
AppState& S() { return Runtime::Current().Global<AppState>(); }
}  // namespace

RuntimePlatform Application::platform() { return S().platform; }
void Application::SetPlatform(RuntimePlatform p) { S().platform = p; }
// This refers to the stored string itself, so a later SetVersion changes it; copy it to keep the
// old text.
const std::string& Application::version() { return S().version; }
void Application::SetVersion(std::string v) { S().version = std::move(v); }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::runInBackground() { return S().runInBackground; }
void Application::SetRunInBackground(bool run) { S().runInBackground = run; }
int Application::vSyncCount() { return S().vSyncCount; }
void Application::SetVSyncCount(int count) { S().vSyncCount = count; }
void Application::Quit() { Runtime::Current().RequestQuit(); }

}  // namespace engine
