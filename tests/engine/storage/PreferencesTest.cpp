#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  // A test's local store is already destroyed when this runs, so a binding left in place would
  // hand the next test a dangling pointer.
  void TearDown() override { Preferences::Bind(nullptr); }
};

TEST_F(PreferencesTest, WorksWithNothingBound) {
  Preferences::Bind(nullptr);
  Preferences::SetInt("level", 2);
  Preferences::SetString("name", "x");
  EXPECT_EQ(Preferences::GetInt("level"), 2);
  EXPECT_EQ(Preferences::GetString("name"), "x");
  EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTest, ForwardsToTheBoundStoreAndSaveFlushesIt) {
  test::TempFolder folder;
  const auto file = folder / "preferences.sqlite";
  auto store = PreferenceStore::Open(file);
  Preferences::Bind(store.get());

  Preferences::SetInt("app_open_count", 4);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("orientation", "Portrait");
  EXPECT_EQ(store->GetInt("app_open_count"), 4);
  EXPECT_TRUE(Preferences::HasKey("orientation"));
  Preferences::DeleteKey("orientation");
  EXPECT_FALSE(store->HasKey("orientation"));
  ASSERT_TRUE(Preferences::Save());

  // The file holds the saved state while the store is still open.
  auto reader = PreferenceStore::Open(file);
  EXPECT_EQ(reader->GetInt("app_open_count"), 4);
  // 0.25 has an exact binary form, so plain equality holds after the trip through the file.
  EXPECT_EQ(reader->GetFloat("volume"), 0.25f);
  EXPECT_FALSE(reader->HasKey("orientation"));

  Preferences::DeleteAll();
  EXPECT_FALSE(store->HasKey("app_open_count"));
}

TEST_F(PreferencesTest, UnbindingStartsFromAnEmptyStandIn) {
  Preferences::Bind(nullptr);
  Preferences::SetInt("left_over", 1);
  auto store = PreferenceStore::InMemory();
  Preferences::Bind(store.get());
  Preferences::Bind(nullptr);
  EXPECT_FALSE(Preferences::HasKey("left_over"));
  Preferences::SetInt("level", 9);
  EXPECT_FALSE(store->HasKey("level"));
}

// The stand-in is memory of the run, gone with it as memory is gone with a
// closed app; a bound store is the caller's and stays bound.
TEST_F(PreferencesTest, TheStandInGoesWithTheRunAndABoundStoreStays) {
  Runtime::Reset();
  Preferences::Bind(nullptr);
  Preferences::SetInt("left_over", 1);
  Runtime::Reset();
  EXPECT_FALSE(Preferences::HasKey("left_over"));

  auto store = PreferenceStore::InMemory();
  Preferences::Bind(store.get());
  Preferences::SetInt("level", 3);
  Runtime::Reset();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  // A second write after the reset shows that calls still reach this very store, not a copy of its
  // values.
  Preferences::SetInt("level", 4);
  EXPECT_EQ(store->GetInt("level"), 4);
  Preferences::Bind(nullptr);
  Runtime::Reset();
}

}  // namespace
}  // namespace engine
