/*
 * Runs a log of frame durations against a file in the test's own data folder and reads the text
 * back line by line. A line holds the count, mean and worst of a block of frames in milliseconds.
 * It is written once a block fills, or from the destructor for a part-filled block, so the inner
 * braces in the tests decide when the log closes.
 */
#include "engine/backend/FrameTimeLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"

namespace {

using engine::FrameTimeLog;

class FrameTimeLogTest : public testing_support::RuntimeTest {
 protected:
  std::vector<std::string> Lines() const {
    std::ifstream in(file());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::filesystem::path file() const { return dataFolder() / "frames.txt"; }
};

// 60 frames of 2 ms with one of 9 ms, then 30 of 1 ms: a line for the
// first 60 as soon as they are in, the other 30 when the log closes.
TEST_F(FrameTimeLogTest, WritesTheMeanAndWorstOfEachSixtyFramesAndTheRestAtClose) {
  {
    FrameTimeLog log(file());
    for (int i = 0; i < FrameTimeLog::FRAMES_PER_LINE; ++i) log.Record(i == 17 ? 0.009 : 0.002);
    // 59 frames of 2 ms and one of 9 ms make 127 ms, and 127 / 60 is 2.117. The log is still open
    // here, so the line has to be in the file already, not waiting in a buffer.
    EXPECT_EQ(Lines(), std::vector<std::string>{"frames 60 mean_ms 2.117 worst_ms 9.000"});
    for (int i = 0; i < 30; ++i) log.Record(0.001);
    EXPECT_EQ(Lines().size(), 1u);
  }
  EXPECT_EQ(Lines(), (std::vector<std::string>{"frames 60 mean_ms 2.117 worst_ms 9.000",
                                               "frames 30 mean_ms 1.000 worst_ms 1.000"}));
}

TEST_F(FrameTimeLogTest, WritesTheFileAfreshAndNoLineWithoutFrames) {
  // The temporary stream closes at the end of this statement, so the old line is in the file
  // before the log opens it.
  std::ofstream(file()) << "frames 60 mean_ms 1.000 worst_ms 1.000\n";
  { FrameTimeLog log(file()); }
  EXPECT_TRUE(Lines().empty());
}

TEST_F(FrameTimeLogTest, AFileThatCannotBeWrittenIsLoggedAndTheFramesGoUnrecorded) {
  {
    FrameTimeLog log(dataFolder() / "no such folder" / "frames.txt");
    // 125 frames fill two blocks and leave five for the close, so both moments of writing are
    // tried without a file.
    for (int i = 0; i < 2 * FrameTimeLog::FRAMES_PER_LINE + 5; ++i) log.Record(0.002);
  }
  EXPECT_TRUE(Logged("Frame times cannot be written to"));
  EXPECT_FALSE(std::filesystem::exists(dataFolder() / "no such folder"));
}

}  // namespace
