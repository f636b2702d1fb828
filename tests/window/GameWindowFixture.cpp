/*
 * Drives the game program on a private display and compares what its window shows with what a
 * record and the level config call for. StartGame writes the save and hands over to RestartGame,
 * which launches the program and waits for its window. After that, cases act through DragCell and
 * ClickAt and look through WaitForPicture, whose polling rests on WaitUntil. The program's save
 * data, output log and frame times all live in folder_, so TearDown reads what it needs there
 * before deleting it. SetUp must have started the display before a game can start.
 */
#include "GameWindowFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "Artifacts.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Json.h"
#include "engine/storage/PreferenceStore.h"
#include "game/battle/Const.h"
#include "platform/ConsentService.h"

namespace window_test {
namespace {

using Game::Battle::Const;
using Clock = std::chrono::steady_clock;

// Room round the window on the display.
constexpr int kScreenWidth = 800, kScreenHeight = 1100;
// The window is found on the display by this title, so it must match the one the game sets.
constexpr const char* kTitle = "Merge Fight";


}  // namespace

void GameWindowTest::SetUp() {
  std::string why;
  display_ = VirtualDisplay::Start(kScreenWidth, kScreenHeight, why);
  // Skipping returns from SetUp at once, leaving folder_ empty; TearDown checks for that before it
  // removes anything.
  if (!display_) GTEST_SKIP() << "No X display server can start here (" << why << ")";
  if (!XMouse(display_->name()).Available(why)) {
    GTEST_SKIP() << "No X input tool to drive the window with (" << why << ")";
  }
  std::random_device rd;
  folder_ = std::filesystem::temp_directory_path() / ("mf-window-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(folder_ / "data");
}

void GameWindowTest::TearDown() {
  if (game_) {
    // Quitting comes before the failure check, so an unclean exit also gets the log printed and
    // the last picture kept.
    EXPECT_EQ(QuitGame(), 0) << "the game did not quit cleanly";
    if (HasFailure()) {
      std::cout << "---- the game's output ----\n"
                << testing_support::ReadTextFile(folder_ / "game.log") << "---- end ----\n";
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      if (!lastPicture_.empty()) Keep(lastPicture_, std::string("window_failed_") + test->name() + ".png");
    }
  }
  // The game goes before the display it draws on, and both before the folder they may still be
  // using.
  game_.reset();
  display_.reset();
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void GameWindowTest::StartGame(const GameData& record) {
  {
    auto store = engine::PreferenceStore::Open(folder_ / "data" / "preferences.sqlite");
    store->SetString(GameData::KEY, engine::Json::ToJson(record));
    // A player who has answered the consent form: it does not show again.
    store->SetInt(platform::ConsentService::ANSWER_KEY, 1);
    ASSERT_TRUE(store->Flush());
  }
  ASSERT_NO_FATAL_FAILURE(RestartGame());
}

void GameWindowTest::RestartGame() {
  if (game_) {
    ASSERT_EQ(QuitGame(), 0) << "the game did not quit cleanly";
  }
  game_.reset();
  testing_support::ChildProcess::Options options;
  options.args = {MF_GAME_PROGRAM, "--window", std::to_string(kWidth) + "x" + std::to_string(kHeight),
                  "--frame-times", (folder_ / "frames.txt").string()};
  // Removing WAYLAND_DISPLAY keeps SDL from choosing the desktop's Wayland session over the
  // private X display. The dummy audio driver needs no sound device.
  options.environment = {{"DISPLAY", display_->name()},
                         {"WAYLAND_DISPLAY", std::nullopt},
                         {"MF_DATA_DIR", (folder_ / "data").string()},
                         {"SDL_AUDIODRIVER", "dummy"}};
#ifdef __SANITIZE_ADDRESS__
  // SDL's X11 video loads D-Bus (for input methods and the screen saver),
  // starts its global state and unloads it again at exit without freeing
  // it, so the leak checker reports blocks whose stacks it cannot walk. The
  // address and behaviour checks stay on; the game's own code runs under
  // the leak checker in the offscreen and headless tests.
  const char* asan = std::getenv("ASAN_OPTIONS");
  // Appended after the options already set, so it overrides an earlier detect_leaks while the
  // others stay in force.
  options.environment["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":detect_leaks=0";
#endif
  options.workingFolder = folder_;
  options.output = folder_ / "game.log";
  std::string why;
  game_ = testing_support::ChildProcess::Start(options, why);
  ASSERT_TRUE(game_) << why;
  // Waits for a picture with content, not just for the process. WaitUntil also gives up when the
  // game ends, so a crash at startup fails here without using the whole limit.
  ASSERT_TRUE(WaitUntil([&] { return !Grab().empty(); })) << "the game's window did not show";
  const PixelRect area = display_->Area(*display_->WaitForWindow(kTitle, std::chrono::seconds(5)));
  // `board` computes its positions for exactly this size; in a window of another size the clicks
  // and cell areas would miss their cells.
  ASSERT_EQ(area.width, kWidth);
  ASSERT_EQ(area.height, kHeight);
}

std::optional<int> GameWindowTest::QuitGame() {
  // game_ stays set after the quit. When TearDown or RestartGame asks again, Stop answers with the
  // exit code already recorded.
  const auto code = game_->Stop(std::chrono::seconds(20));
  return code;
}

GameData GameWindowTest::StoredRecord() const {
  auto store = engine::PreferenceStore::Open(folder_ / "data" / "preferences.sqlite");
  const std::string text = store ? store->GetString(GameData::KEY, "") : "";
  std::optional<GameData> record = engine::Json::FromJson<GameData>(text);
  EXPECT_TRUE(record) << "no save record in the data folder: " << text;
  // A record that cannot be read fails the expectation above, and the case goes on with a default
  // one.
  return record ? *record : GameData{};
}

Picture GameWindowTest::Grab() const {
  // No waiting here: WaitUntil does the repeating, and an empty picture tells it that there is no
  // window yet.
  const auto window = display_->WaitForWindow(kTitle, std::chrono::milliseconds(0));
  return window ? display_->Grab(*window) : Picture{};
}

bool GameWindowTest::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  for (const auto deadline = Clock::now() + limit;; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    // The condition is asked before the game and the clock are checked, so it can still succeed
    // after the game has ended, and is asked once even with a limit of 0.
    if (done()) return true;
    if (!game_ || !game_->Running() || Clock::now() >= deadline) return false;
  }
}

Picture GameWindowTest::WaitForPicture(const std::function<bool(const Picture&)>& done,
                                       std::chrono::milliseconds limit) {
  Picture picture;
  // The result is not passed on: after a timeout the caller gets the last picture, possibly empty,
  // and must judge it itself. Storing each attempt in lastPicture_ gives TearDown something to
  // keep if the case fails.
  WaitUntil(
      [&] {
        picture = Grab();
        lastPicture_ = picture;
        return !picture.empty() && done(picture);
      },
      limit);
  return picture;
}

std::vector<std::vector<Shown>> GameWindowTest::Sides(const Picture& picture) const {
  std::vector<std::vector<Shown>> sides(Const::MATRIX_ROW, std::vector<Shown>(Const::MATRIX_COL));
  for (int row = 0; row < Const::MATRIX_ROW; ++row) {
    for (int column = 0; column < Const::MATRIX_COL; ++column) {
      sides[row][column] = SideShown(picture, board.FighterArea(column, row));
    }
  }
  return sides;
}

double GameWindowTest::Difference(const Picture& picture, CellData a, CellData b) const {
  // The namespace is spelled out because this member hides the free functions of the same name. In
  // a cell, x is the column and y the row.
  return window_test::Difference(picture, board.FighterArea(a.x, a.y), board.FighterArea(b.x, b.y));
}

void GameWindowTest::DragCell(CellData from, CellData to) {
  const auto window = display_->WaitForWindow(kTitle, std::chrono::seconds(5));
  ASSERT_TRUE(window) << "the game's window is gone";
  const PixelRect area = display_->Area(*window);
  const ScreenPoint a = board.CellCentre(from.x, from.y), b = board.CellCentre(to.x, to.y);
  std::string why;
  // The mouse works in display coordinates, so the window's corner is added: a cell at (270, 480)
  // in a window at (100, 50) is pressed at (370, 530).
  ASSERT_TRUE(XMouse(display_->name()).Drag({area.x + a.x, area.y + a.y}, {area.x + b.x, area.y + b.y}, why)) << why;
}

void GameWindowTest::ClickAt(ScreenPoint inWindow) {
  const auto window = display_->WaitForWindow(kTitle, std::chrono::seconds(5));
  ASSERT_TRUE(window) << "the game's window is gone";
  const PixelRect area = display_->Area(*window);
  std::string why;
  // Same shift from window to display coordinates as in DragCell.
  ASSERT_TRUE(XMouse(display_->name()).Click({area.x + inWindow.x, area.y + inWindow.y}, why)) << why;
}

std::vector<std::vector<Shown>> GameWindowTest::Expected(const GameData& record) const {
  std::vector<std::vector<Shown>> sides(Const::MATRIX_ROW, std::vector<Shown>(Const::MATRIX_COL, Shown::Empty));
  for (const CellData& c : record.characters) sides[c.y][c.x] = Shown::Player;
  // The level's enemies as the designers wrote them: "cRC" is row R, column C.
  std::ifstream in(engine::AssetsRoot() / "Configs" / "LevelConfig.json");
  // With exceptions off, a missing or broken file gives a value that is not an object, so it ends
  // in the failed expectation below.
  const auto config = nlohmann::json::parse(in, nullptr, false);
  bool found = false;
  if (config.is_object() && config.contains("levels")) {
    for (const auto& level : config["levels"]) {
      if (level.value("level", 0) != record.level) continue;
      found = true;
      // Enemies are read from row 3 upwards; the rows below hold only what the record put there.
      for (int row = 3; row < Const::MATRIX_ROW; ++row) {
        for (int column = 0; column < Const::MATRIX_COL; ++column) {
          // Row 4, column 2 makes "c42". One character for each index works while both stay below
          // 10.
          const char key[] = {'c', static_cast<char>('0' + row), static_cast<char>('0' + column), 0};
          // An absent key reads as -1 and leaves the cell as it was; 0 already counts as an enemy.
          if (level.value(key, -1) >= 0) sides[row][column] = Shown::Enemy;
        }
      }
    }
  }
  EXPECT_TRUE(found) << "level " << record.level << " is not in the level config";
  return sides;
}

void GameWindowTest::Keep(const Picture& picture, const std::string& name) const {
  EXPECT_TRUE(picture.SavePng(testing_support::ArtifactsDir() / name)) << "could not keep " << name;
}

GameWindowTest::FrameTimes GameWindowTest::MeasureFrameTimes(int lines) {
  // The line in progress began before now: the ones after it.
  const size_t first = FrameTimeLines().size() + 1;
  const size_t last = first + lines;
  WaitUntil([&] { return FrameTimeLines().size() >= last; });
  const std::vector<std::string> written = FrameTimeLines();
  FrameTimes times;
  double total = 0;
  // The wait may have ended early, so the loop stops at whatever was written.
  for (size_t i = first; i < std::min(last, written.size()); ++i) {
    int frames = 0;
    double mean = 0, worst = 0;
    if (std::sscanf(written[i].c_str(), "frames %d mean_ms %lf worst_ms %lf", &frames, &mean, &worst) != 3) {
      ADD_FAILURE() << "not a frame-time line: " << written[i];
      continue;
    }
    times.frames += frames;
    // Each line's mean is weighted by its frames: 60 frames at 16 ms and 30 at 34 ms give 1980 /
    // 90 = 22 ms, not 25.
    total += frames * mean;
    times.worstMs = std::max(times.worstMs, worst);
  }
  // Without frames the mean stays 0 and nothing is divided by zero.
  if (times.frames > 0) times.meanMs = total / times.frames;
  return times;
}

std::vector<std::string> GameWindowTest::FrameTimeLines() const {
  // The file is read anew on each call because the running game keeps adding to it; one that
  // cannot be read gives no lines.
  std::istringstream text(testing_support::ReadTextFile(folder_ / "frames.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

}  // namespace window_test
