// A long soak of random touches on the game's board: presses, moves and
// releases anywhere on the screen, through level set-ups, preparations (with
// fighters bought as the HUD buys them) and fights. After every release the
// board must be whole; in the Release build the memory in use must not grow
// from level to level. The touches come from one seed: a failure names the
// touch it happened at, and the same seed replays it.
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "BoardRules.h"
#include "MainBoardFixture.h"
#include "content/arrow/ArrowTemplate.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "framework/core/KitPool.h"
#include "game/battle/Cell.h"
#include "game/battle/Const.h"
#include "game/config/CharacterType.h"

namespace board_e2e {
namespace {

using Game::Battle::Cell;
using Game::Battle::Const;
using Game::Config::CharacterType;

constexpr std::uint32_t kSeed = 20240617;
constexpr int kTouches = 100000;
// Touches of a level's preparation; the fight then takes touches until it ends.
constexpr int kPreparationTouches = 300;
// Game time after which a fight counts as one that never ends.
constexpr float kLongestFight = 300;
constexpr int kLevels = 60;  // the authored level config's
constexpr int kProbeEvery = 8;  // level set-ups between two measures of memory

class TouchSoak : public MainBoardTest {
 protected:
  void SetUp() override {
    MainBoardTest::SetUp();
    // As the entry scene does: arrows and damage numbers come from pools.
    for (const char* path : {Content::ARROW_TEMPLATE, Const::TEXT_DAMAGE}) {
      KIT::KitPool::RegisterPool(engine::Templates::Find(path), 30);
    }
    // The fighters log the steps they skip (no target left, the fight over);
    // keep a count, not the texts, so that the soak's own memory stays flat.
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& message) {
      if (level != engine::LogLevel::Error) return;
      ++errors;
      if (firstError.empty()) firstError = message;
    });
  }

  // ---- touches ----

  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    const engine::Vector3 s = board.camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Half anywhere on the screen (a little past its edges too), half near a
  // board cell, so that drags, swaps and merges happen often.
  engine::Vector2 RandomPoint() {
    std::uniform_real_distribution<float> unit(0, 1);
    if (rng() % 2 == 0) return {unit(rng) * 1160 - 40, unit(rng) * 2000 - 40};
    const Cell cell(static_cast<int>(rng() % Const::MATRIX_COL), static_cast<int>(rng() % Const::MATRIX_ROW));
    const engine::Vector3 jitter((unit(rng) - 0.5f) * 1.2f, (unit(rng) - 0.5f) * 1.2f, 0);
    return ScreenOf(manager->matrix->GetPositionAt(cell) + jitter);
  }

  // Press, up to three moves, release; frames between them or not, as a
  // fast finger gives. Returns after the frame that saw the release.
  void Touch() {
    engine::Vector2 at = RandomPoint();
    engine::HeadlessBackend::TouchDown(at);
    if (rng() % 2 == 0) Frames(1);
    for (int moves = static_cast<int>(rng() % 4); moves > 0; --moves) {
      at = rng() % 2 == 0 ? RandomPoint() : at + engine::Vector2(Jiggle(), Jiggle());
      engine::HeadlessBackend::TouchMove(at);
      if (rng() % 3 == 0) Frames(1);
    }
    engine::HeadlessBackend::TouchUp(at);
    for (int i = 0; i < 3; ++i) {
      Frames(1);
      if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) break;
    }
    ++touches;
  }
  float Jiggle() { return static_cast<float>(static_cast<int>(rng() % 81) - 40); }

  // ---- the board ----

  std::vector<LevelCellData> CopyOfBoard() const { return BoardCopy(*manager); }
  std::string Broken(bool preparing) const { return BrokenBoard(*manager, preparing); }

  // Sets the level up from the save record; the rebuilt board must be the
  // record's.
  void SetUpLevel() {
    bool ready = false;
    const auto token = manager->OnInitLevel.Add([&ready] { ready = true; });
    GameData::Instance()->level = level;
    const std::vector<LevelCellData> saved = GameData::Instance()->characters;
    manager->Init();
    for (int i = 0; i < 30 && !ready; ++i) Frames(1);
    manager->OnInitLevel.Remove(token);
    ASSERT_TRUE(ready) << Replay();
    ASSERT_EQ(CopyOfBoard(), saved) << "the board set up from the save record is not the record's. " << Replay();
    ASSERT_EQ(Broken(true), "") << Replay();
  }

  struct Sample {
    std::size_t heap = 0, components = 0;
  };
  // Every few levels, a set-up of one same board and level, measured once
  // the damage numbers of the last fight have gone; the soak's own board and
  // level then go on.
  Sample Probe() {
    const std::vector<LevelCellData> record = GameData::Instance()->characters;
    const int playing = level;
    GameData::Instance()->characters = GameData::CreateGameData().characters;
    level = 1;
    SetUpLevel();
    Frames(180);
    const Sample sample{mallinfo2().uordblks, engine::Runtime::Current().components().size()};
    GameData::Instance()->characters = record;
    level = playing;
    return sample;
  }

  // A tier-0 fighter bought as the HUD does, the record updated.
  void Buy() {
    const bool melee = rng() % 2 == 0;
    engine::Vector3 position;
    manager->NewCharacterTeamPlayer(melee ? 100 : 0, melee ? CharacterType::Melee : CharacterType::Range, position);
  }

  std::string Replay() const {
    return "At touch " + std::to_string(touches) + " of level set-up " + std::to_string(setUps) + ", seed " +
           std::to_string(kSeed) + "; first error logged: '" + firstError + "'";
  }

  std::mt19937 rng{kSeed};
  int touches = 0;
  int setUps = 0;
  int level = 1;
  int errors = 0;
  std::string firstError;
};

TEST_F(TouchSoak, RandomTouchesOverLevelsAndFightsKeepTheBoardWholeAndMemoryFlat) {
  GameData::Instance()->characters = GameData::CreateGameData().characters;
  std::vector<Sample> samples;
  int fights = 0, playerWins = 0, merges = 0;
  manager->OnMergeCharacter.Add([&merges](CharacterType, int, engine::Vector3) { ++merges; });

  while (touches < kTouches) {
    ++setUps;
    SetUpLevel();
    if (HasFatalFailure()) return;
    if (setUps % kProbeEvery == 0) {
      samples.push_back(Probe());
      if (HasFatalFailure()) return;
    }

    // Each level the player buys up to a board of its own size, from two
    // fighters to a full side.
    const int boardSize = 2 + static_cast<int>(rng() % 14);
    for (int i = 0; i < kPreparationTouches && touches < kTouches; ++i) {
      if (rng() % 12 == 0 && manager->Count(Team::Player) < boardSize) Buy();
      Touch();
      ASSERT_EQ(Broken(true), "") << Replay();
      GameData::Instance()->characters = CopyOfBoard();
    }
    if (touches >= kTouches) break;

    const std::size_t before = winners.size();
    manager->StartBattle();
    const double start = engine::Runtime::Current().clock().time;
    while (winners.size() == before && touches < kTouches) {
      Touch();
      ASSERT_EQ(Broken(false), "") << Replay();
      ASSERT_LT(engine::Runtime::Current().clock().time - start, kLongestFight) << "a fight never ends. " << Replay();
    }
    if (winners.size() == before) break;
    ++fights;
    ASSERT_EQ(winners.size(), before + 1) << "a fight ended twice. " << Replay();
    if (winners.back() == Team::Player) {
      ++playerWins;
      level = level % kLevels + 1;
    }
    Frames(1);
    ASSERT_EQ(Broken(false), "") << Replay();
  }

  // The soak went through what it is meant to.
  EXPECT_GE(fights, 20);
  EXPECT_GT(playerWins, 0);
  EXPECT_GT(merges, 0);
  RecordProperty("fights", fights);
  RecordProperty("merges", merges);
  RecordProperty("errors_logged", errors);

#if !defined(__SANITIZE_ADDRESS__)
  // Memory, measured on the probe set-ups: the most in use over the last
  // probes against the most over early ones (once caches have filled: the
  // skeletons and sounds of fighters first seen late still add a little). A
  // leak of a few fighters a level shows as growth far beyond that.
  ASSERT_GE(samples.size(), 16u);
  auto most = [&](std::size_t from, std::size_t to) {
    Sample m{0, 0};
    for (std::size_t i = from; i < to; ++i) {
      m.heap = std::max(m.heap, samples[i].heap);
      m.components = std::max(m.components, samples[i].components);
    }
    return m;
  };
  const Sample early = most(2, 8);
  const Sample late = most(samples.size() - 6, samples.size());
  RecordProperty("heap_early", static_cast<int>(early.heap));
  RecordProperty("heap_late", static_cast<int>(late.heap));
  EXPECT_LE(late.components, early.components) << "live components grow from level to level";
  EXPECT_LE(late.heap, early.heap + early.heap / 20) << "heap in use grows from level to level: " << early.heap
                                                     << " bytes early, " << late.heap << " late";
#endif
}

}  // namespace
}  // namespace board_e2e


