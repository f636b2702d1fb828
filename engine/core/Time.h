#pragma once
// The clock of the run, advanced by Runtime::Step. Scaled time stands still
// while the time scale is 0; unscaled and real time always run. Inside a
// physics step, deltaTime is the fixed step length.
namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  // The same in double precision, for differences of times far into a run.
  static double unscaledTimeAsDouble();
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime() { return 0.02f; }
  static float fixedTime();
  static int frameCount();
  static bool inFixedTimeStep();
  // Longest frame the game sees; a longer real frame is cut to this.
  static constexpr float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace engine
