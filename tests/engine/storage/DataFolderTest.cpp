/*
 * Checks how the player's data folder is chosen from three environment variables, and that the
 * preferences file sits inside it. The fixture saves the variables before the test and restores
 * them afterwards, since the environment belongs to the whole test process. A table gives one
 * combination of values per row, applied before both paths are asked for.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// SetUp and TearDown pair names with saved values by this order.
const char* const kVariables[] = {"MF_DATA_DIR", "XDG_DATA_HOME", "HOME"};

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // Unset is kept apart from empty, so TearDown restores exactly what was there.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVariables); ++i) Put(kVariables[i], saved_[i]);
  }
  static void Put(const char* name, const std::optional<std::string>& value) {
    if (value) {
      // The 1 makes setenv replace the value an earlier row left.
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

struct FolderCase {
  std::optional<std::string> dataDir, xdgDataHome, home;
  std::string expected;
};

TEST_F(DataFolderTest, PicksTheFirstVariableThatIsSet) {
  // An empty variable counts as unset: "" with "/xdg" gives /xdg/mergefight. MF_DATA_DIR is used
  // as it is, without a subfolder.
  const FolderCase cases[] = {
      {"/tmp/run1", "/xdg", "/home/p", "/tmp/run1"},
      {std::nullopt, "/xdg", "/home/p", "/xdg/mergefight"},
      {"", "/xdg", "/home/p", "/xdg/mergefight"},
      {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/mergefight"},
      {std::nullopt, "", "/home/p", "/home/p/.local/share/mergefight"},
      {std::nullopt, std::nullopt, std::nullopt, "./mergefight-data"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.expected);
    Put("MF_DATA_DIR", c.dataDir);
    Put("XDG_DATA_HOME", c.xdgDataHome);
    Put("HOME", c.home);
    EXPECT_EQ(DataFolder::PlayerDataFolder(), std::filesystem::path(c.expected));
    EXPECT_EQ(DataFolder::PreferencesFile(), std::filesystem::path(c.expected) / "preferences.sqlite");
  }
}

}  // namespace
}  // namespace engine
