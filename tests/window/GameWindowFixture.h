#pragma once
// The real game in a real window: the mergefight program on a private X
// display (VirtualDisplay.h), its player's data in a temporary folder with a
// save record the test writes, played with the display's mouse (XMouse.h)
// and looked at through pictures read back from its window. The window is
// 540 x 960 points, a 9:16 phone, so the board lies where BoardOnScreen
// puts it. Without an X server or xdotool the test is skipped.
//
// A case writes its record, starts the game, acts with the mouse and then
// waits for the pictures it expects (WaitForPicture), judging cells with
// Sides and Difference. Every wait has a limit; when the case ends the game
// is asked to quit (SIGTERM, as closing the window does), which must end it
// cleanly, and is killed if it does not.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardOnScreen.h"
#include "CellPicture.h"
#include "ChildProcess.h"
#include "VirtualDisplay.h"
#include "XMouse.h"
#include "game/data/GameData.h"

namespace window_test {

using GameData = KIT::Template::Scripts::GameData;
using CellData = GameData::LevelCellData;

class GameWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override;
  void TearDown() override;

  // Stores `record` as the player's save, with the consent form answered,
  // and starts the game on it; returns once its window shows. The game goes
  // through its loading screen to the board.
  void StartGame(const GameData& record);
  // Starts the game again on the data it stored, as a player reopening it.
  void RestartGame();
  // Quits the game as closing its window does and gives its exit code
  // (nullopt: it had to be killed).
  std::optional<int> QuitGame();
  // The save record as the game left it in its data folder; call it while
  // the game is not running.
  GameData StoredRecord() const;

  // Asks `done` every tenth of a second until it holds (true), `limit`
  // passes or the game ends (false).
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Pictures of the window until one satisfies `done`, or `limit` passes;
  // the last one taken.
  Picture WaitForPicture(const std::function<bool(const Picture&)>& done,
                         std::chrono::milliseconds limit = std::chrono::seconds(30));
  // What each cell shows, [row][column].
  std::vector<std::vector<Shown>> Sides(const Picture& picture) const;
  double Difference(const Picture& picture, CellData a, CellData b) const;

  // Drags with the mouse from one cell's centre to another's.
  void DragCell(CellData from, CellData to);
  // Clicks with the mouse at a point of the window, in window pixels.
  void ClickAt(ScreenPoint inWindow);

  // The board a player would expect: the record's fighters and the enemies
  // of its level, [row][column].
  std::vector<std::vector<Shown>> Expected(const GameData& record) const;

  // Kept under artifacts/ for a person to look at.
  void Keep(const Picture& picture, const std::string& name) const;
  // How long the window's frames take from now on, over `lines` lines of
  // the game's frame-time log (FrameTimeLog.h); no frames when the game
  // wrote none within the wait.
  struct FrameTimes {
    int frames = 0;
    double meanMs = 0, worstMs = 0;
  };
  FrameTimes MeasureFrameTimes(int lines);

  BoardOnScreen board{kWidth, kHeight};

 private:
  // What the game's window shows now, looked up afresh: SDL can replace the
  // window it first made (to draw with OpenGL) under the same title.
  Picture Grab() const;
  std::vector<std::string> FrameTimeLines() const;

  std::filesystem::path folder_;
  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<testing_support::ChildProcess> game_;
  Picture lastPicture_;  // kept when the case fails
};

}  // namespace window_test
