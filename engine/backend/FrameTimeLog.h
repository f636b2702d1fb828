#pragma once
// How long the window takes over each frame (its events, the step, drawing
// and presenting; not the wait for the next frame), summed up in a text file
// for a person or a test to read while the game runs: after every 60 frames
// one line
//   frames 60 mean_ms 2.413 worst_ms 5.020
// and, when the log closes, one more for the frames since the last line.
// Each line is flushed as it is written.
#include <filesystem>
#include <fstream>

namespace engine {

class FrameTimeLog {
 public:
  static constexpr int FRAMES_PER_LINE = 60;

  // Writes `file` afresh; one that cannot be written is logged and the
  // frames go unrecorded.
  explicit FrameTimeLog(const std::filesystem::path& file);
  ~FrameTimeLog();
  FrameTimeLog(const FrameTimeLog&) = delete;
  FrameTimeLog& operator=(const FrameTimeLog&) = delete;

  void Record(double seconds);

 private:
  void WriteLine();

  std::ofstream out_;
  int frames_ = 0;
  double total_ = 0, worst_ = 0;
};

}  // namespace engine
