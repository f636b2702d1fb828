#pragma once
// SIGINT and SIGTERM end the run the way closing the window does: the
// backend's loop sees the request and delivers the app's quit to the
// components, so the quit save always runs.
namespace engine {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace engine
