// The mark of a player who has dragged a fighter is stored no later than
// the board the drag made: each is a commit of its own, and a game killed
// between the two, the board first, came back in level 2's drag step with
// the fighter already moved and no mark; the tutorial then showed its hand
// dragging from an empty cell, and no start button.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace hud_test {
namespace {

// What each commit of the preference file holds: whether its board has a
// fighter on (2, 2), and the mark of the drag. The store's values in memory
// are what a flush commits.
struct Commit {
  bool dragged = false;
  bool marked = false;
};
std::vector<Commit>& Commits() {
  static std::vector<Commit> commits;
  return commits;
}

int OnCommit(void*) {
  Commit commit;
  const auto record = engine::Json::FromJson<GameData>(engine::Preferences::GetString(GameData::KEY));
  if (record) {
    for (const LevelCellData& cell : record->characters) commit.dragged = commit.dragged || (cell.x == 2 && cell.y == 2);
  }
  commit.marked = engine::Preferences::GetInt("any_time_drag_character", 0) == 1;
  Commits().push_back(commit);
  return 0;
}

// Watches the connections to the preference file of the data folder.
int WatchCommits(sqlite3* db, const char**, const sqlite3_api_routines*) {
  const std::string file = sqlite3_db_filename(db, "main") ? sqlite3_db_filename(db, "main") : "";
  if (file.ends_with("preferences.db")) sqlite3_commit_hook(db, OnCommit, nullptr);
  return SQLITE_OK;
}

class DragMarker : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    Commits().clear();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));
  }
  void TearDown() override {
    HudTest::TearDown();
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(WatchCommits));
  }
};

TEST_F(DragMarker, IsStoredNoLaterThanTheBoardOfTheFirstDrag) {
  StoreOnDisk();
  StartScene(2, 500, {{2, 0, 100}, {1, 0, 1}});
  Seconds(0.25f);
  ASSERT_TRUE(Shown(hud->btn_range)) << "level 2's ranged buy";
  Tap(hud->btn_range->gameObject());
  Seconds(0.2f);
  ASSERT_FALSE(GameData::AnyTimeDragCharacter());

  Drag({2, 0}, {2, 2});
  ASSERT_NE(PlayerAt(2, 2), nullptr);
  bool stored = false;
  for (const Commit& commit : Commits()) {
    if (!commit.dragged) continue;
    stored = true;
    EXPECT_TRUE(commit.marked) << "a commit holds the dragged board without the mark of the drag";
  }
  EXPECT_TRUE(stored) << "the drag's board is stored";
}

}  // namespace
}  // namespace hud_test
