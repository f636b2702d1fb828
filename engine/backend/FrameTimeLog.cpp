/*
 * Adds up frame times and writes their mean and worst as one line per full group, then starts the
 * sums afresh.
 */
#include "engine/backend/FrameTimeLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

FrameTimeLog::FrameTimeLog(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
  if (!out_) Log::Error("Frame times cannot be written to " + file.string());
}

FrameTimeLog::~FrameTimeLog() {
  // Writes the incomplete last group; the test also keeps WriteLine, which divides by frames_,
  // from running with zero frames.
  if (frames_ > 0) WriteLine();
}

void FrameTimeLog::Record(double seconds) {
  ++frames_;
  total_ += seconds;
  worst_ = std::max(worst_, seconds);
  if (frames_ == FRAMES_PER_LINE) WriteLine();
}

void FrameTimeLog::WriteLine() {
  char line[96];
  std::snprintf(line, sizeof line, "frames %d mean_ms %.3f worst_ms %.3f\n", frames_, 1000 * total_ / frames_,
                1000 * worst_);
  if (out_) out_ << line << std::flush;
  frames_ = 0;
  total_ = worst_ = 0;
}

}  // namespace engine
