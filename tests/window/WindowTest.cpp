// The game played in its real window with the real mouse: what the board
// shows, a buy, a merge by drag, the start of a fight, a board that stays
// rearranged over a restart, and how long the window's frames take.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "GameWindowFixture.h"
#include "framework/core/KitTime.h"
#include "game/battle/Const.h"

namespace window_test {
namespace {

using Game::Battle::Const;

// Past the tutorial levels, with enemies on both of their rows.
constexpr int kLevel = 8;
constexpr double kCoins = 500;

// Where the HUD puts the buttons under the board on the 9:16 window, in
// window pixels (artifacts/window_board.png shows them): the melee buy on
// the left, the start in the middle.
constexpr ScreenPoint kBuyMelee{80, 812};
constexpr ScreenPoint kStart{270, 812};
constexpr PixelRect kStartArea{175, 780, 190, 65};
// The close control of a full-screen advert, in its top-right corner; a
// click there on the board falls on the battlefield's edge.
constexpr ScreenPoint kAdvertClose{495, 45};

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
  record.coin = kCoins;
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

bool Holds(const std::vector<CellData>& board, CellData cell) {
  return std::any_of(board.begin(), board.end(),
                     [&](const CellData& c) { return c.x == cell.x && c.y == cell.y && c.id == cell.id; });
}

// A bought melee fighter takes the first free cell of the back row.
TEST_F(GameWindowTest, ClickingTheMeleeBuyPutsAFighterOnTheBoardAndPaysForIt) {
  const GameData record = Record({{0, 0, 100}, {4, 0, 0}, {2, 1, 101}});
  ASSERT_NO_FATAL_FAILURE(StartGame(record));
  const auto expected = Expected(record);
  ASSERT_EQ(Sides(WaitForPicture([&](const Picture& p) { return Sides(p) == expected; })), expected);

  ASSERT_NO_FATAL_FAILURE(ClickAt(kBuyMelee));
  auto bought = expected;
  bought[2][0] = Shown::Player;
  const Picture after = WaitForPicture([&](const Picture& p) { return Sides(p) == bought; });
  Keep(after, "window_buy.png");
  EXPECT_EQ(Sides(after), bought) << "shown:" << Describe(Sides(after)) << "\nexpected:" << Describe(bought);

  ASSERT_EQ(QuitGame(), 0);
  const GameData stored = StoredRecord();
  EXPECT_TRUE(Holds(stored.characters, {0, 2, 100})) << "the bought fighter is not in the save";
  EXPECT_EQ(stored.characters.size(), record.characters.size() + 1);
  EXPECT_LT(stored.coin, kCoins) << "the buy was not paid for";
}

// A fighter moved to an empty cell, the window closed, the game opened
// again: the board shows as it was left, from the save record.
TEST_F(GameWindowTest, ARearrangedBoardShowsAgainAfterTheGameIsClosedAndOpened) {
  const CellData moved{0, 0, 100}, to{3, 2, 100};
  const GameData record = Record({moved, {4, 0, 0}, {2, 1, 101}});
  ASSERT_NO_FATAL_FAILURE(StartGame(record));
  const auto expected = Expected(record);
  ASSERT_EQ(Sides(WaitForPicture([&](const Picture& p) { return Sides(p) == expected; })), expected);

  ASSERT_NO_FATAL_FAILURE(DragCell(moved, to));
  auto rearranged = expected;
  rearranged[moved.y][moved.x] = Shown::Empty;
  rearranged[to.y][to.x] = Shown::Player;
  ASSERT_EQ(Sides(WaitForPicture([&](const Picture& p) { return Sides(p) == rearranged; })), rearranged);

  ASSERT_EQ(QuitGame(), 0);
  const GameData stored = StoredRecord();
  EXPECT_TRUE(Holds(stored.characters, to)) << "the moved fighter is not saved at its new cell";
  EXPECT_FALSE(Holds(stored.characters, moved)) << "the save still has the fighter at its old cell";

  // A returning player may get an advert as the game opens: closed by its
  // control, as a player does.
  ASSERT_NO_FATAL_FAILURE(RestartGame());
  Picture again;
  for (int tries = 0; tries < 15; ++tries) {
    again = WaitForPicture([&](const Picture& p) { return Sides(p) == rearranged; }, std::chrono::seconds(2));
    if (Sides(again) == rearranged) break;
    ASSERT_NO_FATAL_FAILURE(ClickAt(kAdvertClose));
  }
  Keep(again, "window_restarted.png");
  EXPECT_EQ(Sides(again), rearranged) << "shown:" << Describe(Sides(again)) << "\nexpected:" << Describe(rearranged);
}

// Not a timed check: the figures go to the test's output and record. The
// start button hides as the fight begins, and the fighters leave their
// cells.
TEST_F(GameWindowTest, ClickingStartRunsTheFightAndReportsItsFrameTimes) {
  const GameData record = Record({{0, 0, 100}, {2, 0, 100}, {1, 1, 101}, {3, 1, 1}, {2, 2, 3}});
  ASSERT_NO_FATAL_FAILURE(StartGame(record));
  const auto expected = Expected(record);
  const Picture before = WaitForPicture([&](const Picture& p) { return Sides(p) == expected; });
  ASSERT_EQ(Sides(before), expected);

  ASSERT_NO_FATAL_FAILURE(ClickAt(kStart));
  const Picture started = WaitForPicture([&](const Picture& p) { return window_test::Difference(before, p, kStartArea) > 20; },
                                         std::chrono::seconds(10));
  ASSERT_GT(window_test::Difference(before, started, kStartArea), 20) << "the start button did not go";
  const FrameTimes times = MeasureFrameTimes(2);
  const Picture fighting = WaitForPicture([&](const Picture& p) { return Sides(p) != expected; },
                                          std::chrono::seconds(10));
  Keep(fighting, "window_fight.png");
  EXPECT_NE(Sides(fighting), expected) << "the fighters did not move";
  ASSERT_GT(times.frames, 0) << "the game wrote no frame times";
  std::printf("window frame time during a fight at %dx%d: mean %.2f ms, worst %.2f ms over %d frames\n", kWidth,
              kHeight, times.meanMs, times.worstMs, times.frames);
  RecordProperty("fight_mean_ms", std::to_string(times.meanMs));
  RecordProperty("fight_worst_ms", std::to_string(times.worstMs));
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
