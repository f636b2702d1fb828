#pragma once
// A clean run whose resource folder is a fresh temporary folder that the test
// fills with the files it needs.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "RuntimeFixture.h"

namespace core_test {

class AssetsTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    if (const char* old = std::getenv("MF_ASSETS_DIR")) previous_ = old;
    assets_ = dataFolder() / "Resources";
    std::filesystem::create_directories(assets_);
    setenv("MF_ASSETS_DIR", assets_.c_str(), 1);
  }
  void TearDown() override {
    if (previous_) {
      setenv("MF_ASSETS_DIR", previous_->c_str(), 1);
    } else {
      unsetenv("MF_ASSETS_DIR");
    }
    RuntimeTest::TearDown();
  }

  // Writes assets/Resources/<relative>.
  void WriteAsset(const std::string& relative, const std::string& text) {
    const auto file = assets_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path assets_;
  std::optional<std::string> previous_;
};

}  // namespace core_test
