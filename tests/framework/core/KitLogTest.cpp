/*
 * Checks the coloured log helper through the log lines the runtime fixture captures. One test
 * looks at the string built for a text and a colour, the other sends one message per log type and
 * compares what was captured.
 */
#include "framework/core/KitLog.h"

#include <gtest/gtest.h>

#include "RuntimeFixture.h"

using engine::Color;
using KIT::KitLog;
using KIT::LogType;

namespace {

class ColouredLog : public testing_support::RuntimeTest {};

TEST_F(ColouredLog, MessageWrapsTheTextInTheColoursTag) {
  // The 0.5 channel is 127.5 of 255 and is cut to 127, hence 7F; rounding would give 80.
  EXPECT_EQ(KitLog::Message("ready", Color(1, 0.5f, 0)), "<color=#FF7F00>ready</color>");
  EXPECT_EQ(KitLog::Message("", Color(0, 0, 0)), "<color=#000000></color>");
}

TEST_F(ColouredLog, OnlyErrorsExceptionsAndPlainLogsAreWritten) {
  struct Case {
    LogType type;
    bool written;
    engine::LogLevel level;
  };
  const Case cases[] = {
      {LogType::Error, true, engine::LogLevel::Error},   {LogType::Exception, true, engine::LogLevel::Error},
      {LogType::Log, true, engine::LogLevel::Info},      {LogType::Warning, false, engine::LogLevel::Info},
      {LogType::Assert, false, engine::LogLevel::Info},
  };
  for (const Case& c : cases) {
    // Captured lines add up over the rows, so each row compares against the count taken just
    // before its own call.
    const size_t before = logs().size();
    KitLog::Log("m", Color(1, 1, 1), c.type);
    ASSERT_EQ(logs().size(), before + (c.written ? 1 : 0)) << static_cast<int>(c.type);
    if (c.written) {
      EXPECT_EQ(logs().back().first, c.level);
      EXPECT_EQ(logs().back().second, "<color=#FFFFFF>m</color>");
    }
  }
}

}  // namespace
