/*
 * Isolates each test from the engine state and player data of the others. SetUp resets the runtime
 * and points MF_DATA_DIR at a randomly named folder, while log messages collect in logs_ for
 * Logged to search. TearDown undoes this.
 */
#include "RuntimeFixture.h"

#include <cstdlib>
#include <random>

#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"

namespace testing_support {

void RuntimeTest::SetUp() {
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);  // a fresh, empty store in memory
  std::random_device rd;
  dataFolder_ = std::filesystem::temp_directory_path() /
                ("mf-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dataFolder_);
  setenv("MF_DATA_DIR", dataFolder_.c_str(), 1);
  engine::Log::SetEnabled(true);
  engine::Log::SetSink([this](engine::LogLevel level, const std::string& m) { logs_.emplace_back(level, m); });
}

void RuntimeTest::TearDown() {
  engine::Runtime::Reset();
  engine::Preferences::Bind(nullptr);
  // The sink captures this fixture, so it must be detached before the fixture is destroyed.
  engine::Log::SetSink(nullptr);
  engine::Log::SetEnabled(true);
  // With an error code, a failed removal does not throw.
  std::error_code ec;
  std::filesystem::remove_all(dataFolder_, ec);
}

bool RuntimeTest::Logged(const std::string& fragment) const {
  for (auto& [level, m] : logs_) {
    if (m.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace testing_support
