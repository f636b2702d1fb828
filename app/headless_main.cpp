// The headless runner: runs the game without a window for a number of frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"

int main(int argc, char** argv) {
  int frames = 600;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[i + 1]);
  }
  engine::HeadlessBackend::StepFrames(frames);
  engine::HeadlessBackend::Quit();
  std::printf("ran %d frames\n", frames);
  engine::Runtime::Reset();
  return 0;
}
