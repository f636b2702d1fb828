// The game played in its real window with the real mouse: what the board
// shows, a merge by drag, and how long the window's frames take.
#include <gtest/gtest.h>

#include <cstdio>

#include "GameWindowFixture.h"
#include "framework/core/KitTime.h"
#include "game/battle/Const.h"

namespace window_test {
namespace {

using Game::Battle::Const;

// Past the tutorial levels, with enemies on both of their rows.
constexpr int kLevel = 8;

std::string Describe(const std::vector<std::vector<Shown>>& sides) {
  std::string out;
  for (int row = Const::MATRIX_ROW - 1; row >= 0; --row) {
    out += "\n  row " + std::to_string(row) + ":";
    for (Shown s : sides[row]) out += std::string(" ") + ToString(s);
  }
  return out;
}

GameData Record(std::vector<CellData> fighters) {
  GameData record = GameData::CreateGameData();
  record.level = kLevel;
  record.characters = std::move(fighters);
  // Played today, the free gem of the hour just taken: the daily reward does
  // not open by itself over the board.
  record.lastPlayingUnixTime = KIT::KitTime::NowUnixTime();
  record.lastTimeClaimedFreeDailyReward = record.lastPlayingUnixTime;
  return record;
}

TEST_F(GameWindowTest, ShowsTheSavedFightersAndTheLevelsEnemies) {
  const GameData record = Record({{0, 0, 100}, {4, 0, 0}, {2, 1, 101}, {1, 2, 1}, {3, 2, 102}});
  ASSERT_NO_FATAL_FAILURE(StartGame(record));
  const auto expected = Expected(record);
  const Picture shown = WaitForPicture([&](const Picture& p) { return Sides(p) == expected; });
  Keep(shown, "window_board.png");
  EXPECT_EQ(Sides(shown), expected) << "shown:" << Describe(Sides(shown)) << "\nexpected:" << Describe(expected);
}

// Two tier-0 fighters in row 0, the dragged one at A, its twin at B; a
// tier-0 and a tier-1 fighter of the same kind in row 1 to compare with, on
// cells of the same shade as B (the board's cells alternate), and an empty
// cell in row 0 of A's shade.
TEST_F(GameWindowTest, DraggingAFighterOntoItsTwinMergesThemIntoTheNextTier) {
  const CellData a{0, 0, 100}, b{2, 0, 100}, tier0{3, 1, 100}, tier1{1, 1, 101}, empty{4, 0, -1};
  const GameData record = Record({a, b, tier0, tier1});
  ASSERT_NO_FATAL_FAILURE(StartGame(record));
  const auto expected = Expected(record);
  const Picture before = WaitForPicture([&](const Picture& p) { return Sides(p) == expected; });
  Keep(before, "window_merge_before.png");
  ASSERT_EQ(Sides(before), expected) << "shown:" << Describe(Sides(before));
  // The comparison tells the two tiers apart before anything moves.
  ASSERT_LT(Difference(before, b, tier0), Difference(before, b, tier1));

  ASSERT_NO_FATAL_FAILURE(DragCell(a, b));

  auto merged = expected;
  merged[a.y][a.x] = Shown::Empty;
  const auto done = [&](const Picture& p) {
    return Sides(p) == merged && Difference(p, b, tier1) < Difference(p, b, tier0) &&
           Difference(p, a, empty) < Difference(p, a, tier0);
  };
  const Picture after = WaitForPicture(done);
  Keep(after, "window_merge_after.png");
  EXPECT_EQ(Sides(after), merged) << "shown:" << Describe(Sides(after)) << "\nexpected:" << Describe(merged);
  EXPECT_LT(Difference(after, b, tier1), Difference(after, b, tier0)) << "B does not show the next tier";
  EXPECT_LT(Difference(after, a, empty), Difference(after, a, tier0)) << "A is not empty";
}

// Not a timed check: the figures go to the test's output and record.
TEST_F(GameWindowTest, ReportsItsFrameTimesOnTheIdleBoard) {
  const GameData record = Record({{0, 0, 100}, {2, 0, 100}, {1, 1, 101}, {3, 1, 1}, {2, 2, 3}});
  ASSERT_NO_FATAL_FAILURE(StartGame(record));
  const auto expected = Expected(record);
  ASSERT_EQ(Sides(WaitForPicture([&](const Picture& p) { return Sides(p) == expected; })), expected);
  const FrameTimes times = MeasureFrameTimes(3);
  ASSERT_GT(times.frames, 0) << "the game wrote no frame times";
  std::printf("window frame time on the idle board at %dx%d: mean %.2f ms, worst %.2f ms over %d frames\n",
              kWidth, kHeight, times.meanMs, times.worstMs, times.frames);
  RecordProperty("idle_mean_ms", std::to_string(times.meanMs));
  RecordProperty("idle_worst_ms", std::to_string(times.worstMs));
}

}  // namespace
}  // namespace window_test
