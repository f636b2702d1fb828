#pragma once
// A clean run for each test: the runtime is reset before and after, the
// player's data folder is a fresh temporary folder, and the log is captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Messages written to the log during the test.
  const std::vector<std::pair<engine::LogLevel, std::string>>& logs() const { return logs_; }
  bool Logged(const std::string& fragment) const;
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> logs_;
  std::filesystem::path dataFolder_;
};

}  // namespace testing_support
