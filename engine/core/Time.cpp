/*
 * Reads the current Runtime's clock afresh on each call and keeps no state here; deltaTime and
 * time switch to the fixed-step values while a fixed step runs.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
Runtime::Clock& C() { return Runtime::Current().clock(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? fixedDeltaTime() : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
double Time::realtimeSinceStartup() { return C().realtime; }
float Time::timeScale() { return C().timeScale; }
// A negative scale is stored as 0, so -1 stops scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
int Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
