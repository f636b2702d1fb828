#pragma once
// Facts about the running application: platform, version text, frame-rate
// wishes, and the request to quit.
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

class Application {
 public:
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);  // tests and ports
  static const std::string& version();
  static void SetVersion(std::string v);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool runInBackground();
  static void SetRunInBackground(bool run);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  // Asks the backend to end the run; the components get OnApplicationQuit.
  static void Quit();
};

}  // namespace engine
